#include "host/job/job.h"

#include <cerrno>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "host/bytes/file_reads.h"
#include "host/session/excerpt.h"
#include "host/session/json_reader.h"

namespace selvane::standin {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int deepestNesting = 32;
constexpr int mostBases = 16;

json parseJson(std::string_view text) {
    try {
        // Copying and merging JSON recurse, so that a job nested more deeply than any needs is refused as it is read.
        return readJson(text, {.deepestNesting = deepestNesting});
    } catch (const json::exception& error) {
        // A string that never ends is read to the end of the file, and the message repeats what was read.
        const std::string message = error.what();
        throw Error(excerpt(message.substr(message.find("] ") + 2), longestErrorLine / 4));
    }
}

void checkKeys(const json& job) {
    if (!job.is_object()) throw Error("a job is a JSON object");
    Node(job, "").allowOnly(
        {"base",      "description",      "call",        "args",           "send",      "page",     "today",
         "tables",    "append",           "select",      "failingQueries", "variables", "settings", "workingSettings",
         "oFirma",    "oUstawieniaFirmy", "Opcje",       "company",        "logos",     "dialogs",  "questions",
         "languages", "windows",          "outputReady", "printer",        "mail",      "expect"});
}

void anchor(json& fileName, const fs::path& folder) {
    if (fileName.is_string()) fileName = (folder / fileName.get<std::string>()).string();
}

void anchorFileForms(json& value, const fs::path& folder) {
    if (value.contains("$file")) anchor(value["$file"], folder);
    if (!value.is_structured()) return;
    for (json& part : value) anchorFileForms(part, folder);
}

/// A name starts from the folder of the file that holds it, which is forgotten once the bases are merged.
void anchorFileNames(json& job, const fs::path& folder) {
    for (const char* place : {"/logos/top", "/logos/bottom", "/mail/smtp/caFile"}) {
        const json::json_pointer pointer(place);
        if (job.contains(pointer)) anchor(job[pointer], folder);
    }
    anchorFileForms(job, folder);
}

bool isForm(const json& object) {
    return !object.empty() && object.begin().key().starts_with('$');
}

bool namesPositions(const json& object) {
    for (const auto& member : object.items()) {
        if (positionOf(member.key()) == 0) return false;
    }
    return !object.empty();
}

std::string placeOf(const std::string& path, const std::string& key) {
    return path.empty() ? excerpt(key) : path + "." + excerpt(key);
}

/// "1" and "01" are one position, which one of them would take without a word.
void requireEachPositionOnce(const json& patch, const std::string& path) {
    std::map<std::size_t, std::string> given;
    for (const auto& member : patch.items()) {
        const auto [earlier, fresh] = given.emplace(positionOf(member.key()), member.key());
        if (fresh) continue;
        throw Error((path.empty() ? "" : path + ": ") + "position " + std::to_string(earlier->first) +
                    " is given twice, as " + earlier->second + " and " + member.key());
    }
}

/// `path` names the place of `patch` in the job, as a `Node` names it.
void merge(json& base, const json& patch, const std::string& path = "") {
    if (patch.is_object() && base.is_array() && namesPositions(patch)) {
        requireEachPositionOnce(patch, path);
        for (const auto& member : patch.items()) {
            merge(base[positionOf(member.key()) - 1], member.value(), placeOf(path, member.key()));
        }
    } else if (patch.is_object() && base.is_object() && !isForm(patch)) {
        for (const auto& member : patch.items()) {
            merge(memberNamed(base, member.key()), member.value(), placeOf(path, member.key()));
        }
    } else if (patch.is_array() && base.contains("fields")) {
        base["rows"] = patch;
    } else {
        base = patch;
    }
}

/// The files of a job and of its bases so far, the job's own first.
using Chain = std::vector<fs::path>;

json loadFile(const fs::path& file, Chain chain);

json resolve(std::string_view text, const fs::path& folder, Chain chain) {
    json job = parseJson(text);
    checkKeys(job);
    anchorFileNames(job, folder);
    const std::string baseName = Node(job, "")["base"].nameOr("");
    if (baseName.empty()) return job;
    job.erase("base");
    json base = loadFile(folder / baseName, std::move(chain));
    merge(base, job);
    return base;
}

/// A file that is already in the chain would take itself as its base for ever.
void lengthen(Chain& chain, const fs::path& file) {
    std::error_code failure;
    fs::path same = fs::weakly_canonical(fs::absolute(file), failure);
    if (failure) same = fs::absolute(file).lexically_normal();
    for (const fs::path& earlier : chain) {
        if (earlier == same) throw Error("the bases form a circle");
    }
    if (chain.size() > mostBases) {
        throw Error("the chain of bases is too long: a job may have at most " + std::to_string(mostBases) + " bases");
    }
    chain.push_back(same);
}

json loadFile(const fs::path& file, Chain chain) {
    lengthen(chain, file);
    const std::string text = readBytes(file);
    try {
        return resolve(text, fs::absolute(file).parent_path(), std::move(chain));
    } catch (const Error& error) {
        const std::string message = error.what();
        const std::string name = excerpt(file.filename().string()) + ": ";
        throw Error(message.starts_with(name) ? message : name + message);
    }
}

/// Why a file whose type is `type` could not be opened.
std::string whyUnreadable(fs::file_type type, std::error_code failure) {
    if (failure) return failure.message();
    switch (type) {
        case fs::file_type::not_found: return "there is no such file";
        case fs::file_type::directory: return "it is a folder";
        case fs::file_type::regular: return std::generic_category().message(errno);
        default: return "it is not a file";
    }
}

}  // namespace

Job::Job(json json) : json_(std::make_shared<const nlohmann::json>(std::move(json))) {}

Job Job::load(const fs::path& file) {
    return Job(loadFile(file, {}));
}

Job Job::parse(std::string_view json, const fs::path& folder) {
    return Job(resolve(json, folder, {}));
}

Job Job::ofCompany(const fs::path& dataFolder) {
    const fs::path file = dataFolder / "company.json";
    std::error_code failure;
    // Only a file that is not there means that the folder has none; a link in a circle or a folder that cannot be
    // searched is an error, which reading it reports. What is wrong with the folder itself is told by opening it.
    const bool absent = fs::status(file, failure).type() == fs::file_type::not_found ||
                        fs::status(dataFolder, failure).type() != fs::file_type::directory;
    return absent ? Job(json::object()) : load(file);
}

Job Job::with(const Job& overrides) const {
    json merged = *json_;
    merge(merged, *overrides.json_);
    return Job(std::move(merged));
}

std::string readBytes(const fs::path& file) {
    std::error_code failure;
    const fs::file_type type = fs::status(file, failure).type();
    if (type == fs::file_type::regular) {
        try {
            return std::string(WholeFile(file).bytes());
        } catch (const UnreadableFile& unreadable) {
            failure = unreadable.cause();
        }
    }
    throw Error("cannot read " + excerpt(file.string()) + ": " + whyUnreadable(type, failure));
}

}  // namespace selvane::standin
