# Shorthands over the CMake presets. Each target first installs the Debian packages that it lacks.

JOBS ?= $(shell nproc)
PRESET ?= dev
SOURCES = $(shell find $(wildcard src host tests bench fuzz) -name '*.h' -o -name '*.cpp')

.PHONY: demo test format check-format clean

# The library and the command, optimised, and all the samples in out/
demo:
	@tools/install-packages build
	cmake --preset release -DSELVANE_TESTS=OFF
	cmake --build --preset release -j $(JOBS)
	build/release/selvane demo --out out

# `make test PRESET=sanitize` runs them under the address and undefined-behaviour sanitizers
test:
	@tools/install-packages build test
	cmake --preset $(PRESET) -DSELVANE_TESTS=ON
	cmake --build --preset $(PRESET) -j $(JOBS)
	ctest --preset $(PRESET) -j $(JOBS)

format:
	@tools/install-packages format
	@clang-format-16 -i $(SOURCES)

check-format:
	@tools/install-packages format
	@clang-format-16 --dry-run --Werror $(SOURCES)

clean:
	rm -rf build out
