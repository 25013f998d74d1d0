# Shorthands over the CMake presets. Each target first installs the Debian packages that it lacks.

JOBS ?= $(shell nproc)
PRESET ?= dev
SOURCES = $(shell find $(wildcard src host tests bench fuzz examples) -name '*.h' -o -name '*.cpp')

FUZZ_SECONDS ?= 30
FUZZ_TARGETS = tables receipt job wrapping

ROWS ?= 10000
LINES ?= 200000
OUT ?= bench-data
ROUNDS ?= 3
KEPT ?= build/bench/kept
ARGS ?=

BENCH_BUILD = cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 \
	-DSELVANE_TESTS=OFF -DSELVANE_BENCH=ON

.PHONY: demo example test coverage bench bench-data fuzz format check-format clean

# The library and the command, optimised, and all the samples in out/
demo:
	@tools/install-packages build
	cmake --preset release -DSELVANE_TESTS=OFF
	cmake --build --preset release -j $(JOBS)
	build/release/selvane demo --out out

# Installs the optimised library into build/install and builds a program of a host's own against it
example:
	@tools/install-packages build
	cmake --preset release -DSELVANE_TESTS=OFF
	cmake --build --preset release -j $(JOBS)
	cmake --install build/release --prefix build/install
	cmake -S examples/entry_points -B build/example -G Ninja -DCMAKE_PREFIX_PATH=$(CURDIR)/build/install
	cmake --build build/example
	build/example/entry_points | grep -q DRUKUJMWZ

# `make test PRESET=sanitize` runs them under the address and undefined-behaviour sanitizers, `make test PRESET=clang`
# builds them and all the rest with clang 14
test:
	@tools/install-packages build test $(if $(filter clang,$(PRESET)),clang)
	cmake --preset $(PRESET) -DSELVANE_TESTS=ON
	cmake --build --preset $(PRESET) -j $(JOBS)
	ctest --preset $(PRESET) -j $(JOBS)

# Runs the whole suite once on an instrumented build and lists the lines of src/ that never ran
coverage:
	@tools/install-packages build test coverage
	cmake --preset coverage -DSELVANE_TESTS=ON
	cmake --build --preset coverage -j $(JOBS)
	find build/coverage -name '*.gcda' -delete
	ctest --preset coverage -j $(JOBS)
	gcovr --root . --filter src/ --object-directory build/coverage --txt build/coverage/coverage.txt \
		--html-details build/coverage/coverage.html --print-summary

# The printouts against their yardsticks on generated data (bench/), optimised, in a build folder of their own;
# each case runs ROUNDS times, taking turns with the others, and then once under strace and callgrind for its system
# calls and instructions; ARGS go to Google Benchmark. The cases of a million rows, a few gigabytes, are written once
# into KEPT and kept there for the next runs.
bench:
	@tools/install-packages build bench
	$(BENCH_BUILD)
	cmake --build build/bench -j $(JOBS)
	build/bench/bench/selvane_bench $(ROUNDS) $(KEPT) $(ARGS)

# The bench's cases in OUT/orders, OUT/register, OUT/invoices, OUT/taxbook (ROWS rows) and OUT/invoice (LINES lines
# in OBROTYT), each a data folder `company/` and a `job.json`; and build/release/selvane, which the commands that it
# prints for them name
bench-data:
	@tools/install-packages build bench
	$(BENCH_BUILD)
	cmake --build build/bench -j $(JOBS) --target bench_data
	cmake --preset release -DSELVANE_TESTS=OFF
	cmake --build --preset release -j $(JOBS)
	build/bench/bench/bench_data $(ROWS) $(LINES) $(OUT)

# The fuzz targets of fuzz/, each run side by side with the others for FUZZ_SECONDS; see docs/testing.md
fuzz:
	@tools/install-packages build fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	tools/run-fuzzers $(FUZZ_SECONDS) $(FUZZ_TARGETS)

format:
	@tools/install-packages format
	@clang-format-16 -i $(SOURCES)

check-format:
	@tools/install-packages format
	@clang-format-16 --dry-run --Werror $(SOURCES)

# The build folders, and those folders of out/ that `selvane demo` made for its samples: whatever else is there, such
# as what `selvane print` wrote, stays
clean:
	rm -rf build
	tools/remove-samples out
