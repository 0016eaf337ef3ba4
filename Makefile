# SPDX-License-Identifier: GPL-3.0-or-later
# The README's two commands, ./run and ./test, for those who type make, and a
# few helpers. BUILD is the build folder, PRESET the CMake preset
# (CMakePresets.json) it is configured from, CMAKE_ARGS anything more for cmake
# (passed again whenever it changes), JOBS the parallel jobs.
BUILD      ?= build
PRESET     ?= default
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
export BUILD PRESET JOBS CMAKE_ARGS

.PHONY: all deps build run test sanitize bench fuzz package format clean

all: build

deps:
	scripts/install-deps test

build: deps
	scripts/build

run:
	./run

test:
	./test

# The whole test suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	BUILD=build-sanitize PRESET=sanitize ./test

# Start-up, memory, idling and the reader against their floors and the peers:
# bench/RESULTS.md.
bench: deps
	bench/run

# Writes every C and C++ source as .clang-format says, as the formatting test
# wants them (with clang-format 14, Debian 12's).
format:
	find src tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) \
	    | sort | xargs clang-format --style=file -i

# Fuzzes the data-file reader and number text for FUZZ_SECONDS each, with the
# committed corpus as seeds; what it finds lands in build-fuzz/found-*/.
FUZZ_SECONDS ?= 600
fuzz: deps
	BUILD=build-fuzz PRESET=fuzz scripts/build fuzz_reader fuzz_numbertext
	for target in reader numbertext; do \
	    mkdir -p build-fuzz/found-$$target && \
	    build-fuzz/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -dict=fuzz/$$target.dict \
	        -artifact_prefix=build-fuzz/found-$$target/ build-fuzz/found-$$target fuzz/corpus/$$target \
	        || exit 1; \
	done

# The Debian source package and build-package/orbalis_*.deb, made by
# dpkg-buildpackage from debian/ (its quick tests run on the way).
package: deps
	scripts/build-deb build-package

clean:
	rm -rf $(BUILD) build-sanitize build-package build-bench build-fuzz
