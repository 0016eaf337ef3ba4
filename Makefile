# The two commands of the README, and a few helpers, over CMake.
BUILD     ?= build
JOBS      ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: all deps build run test sanitize bench package clean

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

package: deps
	cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF
	cmake --build build-package -j $(JOBS) --target package

clean:
	rm -rf $(BUILD) build-sanitize build-package build-bench
