# The two commands of the README, and a few helpers, over CMake's presets
# (CMakePresets.json). BUILD is the build folder, PRESET the configuration it
# gets, CMAKE_ARGS anything more for cmake's first configure of that folder.
BUILD     ?= build
PRESET    ?= default
JOBS      ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: all deps build run test sanitize bench fuzz package clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja:
	cmake --preset $(PRESET) -B $(BUILD) $(CMAKE_ARGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The program looks its data file up in the folder it was started from.
run: build
	cd data && ../$(BUILD)/orbalis

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole test suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	$(MAKE) test BUILD=build-sanitize PRESET=sanitize CMAKE_ARGS="$(CMAKE_ARGS)"

# Start-up, memory, idling and the reader against their floors and the peers:
# bench/RESULTS.md.
bench: deps
	bench/run

# Fuzzes the data-file reader and number text for FUZZ_SECONDS each, with the
# committed corpus as seeds; what it finds lands in build-fuzz/found-*/.
FUZZ_SECONDS ?= 600
fuzz: deps
	cmake --preset fuzz $(CMAKE_ARGS)
	cmake --build --preset fuzz -j $(JOBS)
	for target in reader numbertext; do \
	    mkdir -p build-fuzz/found-$$target && \
	    build-fuzz/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -dict=fuzz/$$target.dict \
	        -artifact_prefix=build-fuzz/found-$$target/ build-fuzz/found-$$target fuzz/corpus/$$target \
	        || exit 1; \
	done

package: deps
	cmake --preset package $(CMAKE_ARGS)
	cmake --build --preset package -j $(JOBS)

clean:
	rm -rf $(BUILD) build-sanitize build-package build-bench build-fuzz
