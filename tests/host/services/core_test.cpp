/*
 * Exercises the general services of the host: text replacement, currency conversion, XML and file
 * reading. The cases concentrate on edges, such as empty values, aliases that form a circle,
 * unknown currencies and malformed documents, where the expected outcome is mostly a plain result
 * and not an error.
 */
#include "services_trial.h"
#include "support/process.h"

namespace selvane::test {
namespace {

TEST(Replacer, TheLastValueThatIsNotEmptyWinsAndIsNotExpandedAgain) {
    Trial trial;
    const auto replacer = trial.host().core.newReplacer();
    replacer->Zmieniaj("%a%", Text("first"));
    replacer->Zmieniaj("%a%", Text("%b%"));
    replacer->Zmieniaj("%a%", Text());
    replacer->Zmieniaj("%b%", Text("żółw"));
    replacer->Zmieniaj("%b%%", Text("longer"));
    replacer->Zmieniaj("%none%", Text());
    // The later "%b%" beats "first", the empty value does not replace it, and the inserted %b%
    // stays as text. At the same place the longer key %b%% wins over %b%. Keys are case-sensitive,
    // so %A% stays, and so does a lone percent sign.
    EXPECT_EQ(replacer->ZmienTekst("5% %a% %b% %b%% %A% [%none%] %"), "5% %b% żółw longer %A% [] %");
}

TEST(Replacer, DeferredValuesWaitForTheirKeyAndAliasesCannotLoop) {
    Trial trial;
    const auto replacer = trial.host().core.newReplacer();
    int evaluations = 0;
    replacer->alias("%alias%", "%slow%");
    replacer->Zmieniaj("%slow%", [&] { return STRTRIM(++evaluations); });
    replacer->alias("%x%", "%y%");
    replacer->alias("%y%", "%x%");
    // The aliases point at each other and end in an empty text. The count of 1 below also shows
    // that %slow% was not evaluated here, where its key does not occur.
    EXPECT_EQ(replacer->ZmienTekst("[%x%]"), "[]");
    EXPECT_EQ(replacer->ZmienTekst("%alias%"), "1");
}

TEST(Currencies, ConvertPerUnitOfTheirQuoteAndDivideByNothingUnknown) {
    Trial trial;
    Host& host = trial.host();
    for (const char* domestic : {"", "   ", "PLN", "pln "}) {
        EXPECT_TRUE(host.WALUTA.krajowa(domestic)) << domestic;
        EXPECT_EQ(host.WALUTA.przelicznik(domestic), 1) << domestic;
    }
    EXPECT_TRUE(host.WALUTA.obca("EUR"));
    // An unknown currency counts per single unit, so a conversion never divides by zero for it.
    EXPECT_EQ(host.WALUTA.przelicznik("XYZ"), 1);
    EXPECT_EQ(host.WALUTA.przelicznik("HUF "), 100);
    // 1234,56 EUR at 4,3125 is 5324,04; 25 000 HUF at 1,0805 for a hundred is 270,125.
    EXPECT_EQ(host.KURSY.przelicz(1234.56, 4.3125, "EUR"), 5324.04);
    EXPECT_EQ(host.KURSY.przelicz(25000, 1.0805, "HUF"), 270.13);
    // -0.0065 rounds to -0.01; an empty currency is the domestic one.
    EXPECT_EQ(host.KURSY.przelicz(-0.5, 0.013, ""), -0.01);
}

TEST(Xml, FindsElementsAndOutlivesItsDocument) {
    Trial trial;
    // The loaded document is a temporary that is gone after this statement, so the node must keep
    // alive what it needs.
    const auto receipt = trial.host()
                             .core
                             .loadXml(
                                 "<?xml version='1.0' encoding='ISO-8859-2'?><a><p:R><b><c>deep</c></b>"
                                 "<d>Łódź &amp; <![CDATA[<€>]]></d></p:R></a>")
                             ->findSingleNode("p:R");
    ASSERT_TRUE(receipt);
    // The euro sign does not exist in the declared ISO-8859-2 and comes out as a question mark.
    EXPECT_EQ(receipt->getChild("d")->inner(), "Łódź & <?>");
    // getChild looks only at direct children, while findSingleNode goes deeper and finds c inside
    // b.
    EXPECT_FALSE(receipt->getChild("c"));
    EXPECT_EQ(receipt->findSingleNode("c")->inner(), "deep");
}

TEST(Xml, HostileDocumentsDoNoHarm) {
    Trial trial;
    const auto find = [&](const std::string& xml) { return trial.host().core.loadXml(xml)->findSingleNode("x"); };
    EXPECT_FALSE(find("<a><x>cut off</x>"));
    // 17 << 20 is 17,825,792 characters of text; a document of that size yields no node.
    EXPECT_FALSE(find("<x>" + std::string(17 << 20, 'a') + "</x>"));
    // Entities declared in the document are left as written: no file is read for f, and b is not
    // expanded.
    EXPECT_EQ(find("<!DOCTYPE x [<!ENTITY f SYSTEM 'file:///etc/passwd'><!ENTITY a 'aa'><!ENTITY b '&a;&a;'>]>"
                   "<x>&f;&b;</x>")
                  ->inner(),
              "&f;&b;");
    // A walk that called itself once per level could run out of stack at this depth. The second
    // check also gathers the text of x through all the levels.
    constexpr int depth = 500'000;
    const std::string deep = Text("<a>").repeated(depth).bytes() + "<x>1</x>" + Text("</a>").repeated(depth).bytes();
    EXPECT_EQ(find(deep)->inner(), "1");
    EXPECT_EQ(find("<x>" + deep + "</x>")->inner(), "1");
}

TEST(Files, AreReadInEitherEncoding) {
    Trial trial;
    const TemporaryFolder folder;
    const auto read = [&](const std::filesystem::path& file) {
        return trial.host().core.wczytaj(Text::fromUtf8(file.string()));
    };
    const Text sample = "Zażółć gęślą\r\njaźń";
    EXPECT_EQ(read(folder.write("a.txt", sample.utf8())), sample);
    EXPECT_EQ(read(folder.write("b.txt", "\xEF\xBB\xBF" + sample.utf8())), sample);
    EXPECT_EQ(read(folder.write("c.txt", sample.bytes())), sample);
    // A missing file reads as empty text, but a path that is a folder is an error that names it.
    EXPECT_EQ(read(folder / "missing.txt"), "");
    EXPECT_THAT([&] { read(folder.path()); }, throwsNaming(folder.path().string()));
}

}  // namespace
}  // namespace selvane::test
