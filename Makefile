# The two commands of the README, and a few helpers, over CMake.
BUILD     ?= build
JOBS      ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: all deps build run test sanitize bench fuzz package clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The program looks its data file up in the folder it was started from.
run: build
	cd data && ../$(BUILD)/orbalis

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole test suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	$(MAKE) test BUILD=build-sanitize CMAKE_ARGS="-DORBALIS_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug $(CMAKE_ARGS)"

# Start-up, memory, idling and the reader against their floors: bench/RESULTS.md.
bench: deps
	bench/run

# Fuzzes the data-file reader and number text for FUZZ_SECONDS each, with the
# committed corpus as seeds; what it finds lands in build-fuzz/found-*/.
FUZZ_SECONDS ?= 600
fuzz: deps
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	    -DORBALIS_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build build-fuzz -j $(JOBS) --target fuzz_reader fuzz_numbertext
	for target in reader numbertext; do \
	    mkdir -p build-fuzz/found-$$target && \
	    build-fuzz/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -dict=fuzz/$$target.dict \
	        -artifact_prefix=build-fuzz/found-$$target/ build-fuzz/found-$$target fuzz/corpus/$$target \
	        || exit 1; \
	done

package: deps
	cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF \
	    -DORBALIS_DEBIAN_BUILD_FLAGS=ON
	cmake --build build-package -j $(JOBS) --target package

clean:
	rm -rf $(BUILD) build-sanitize build-package build-bench build-fuzz
