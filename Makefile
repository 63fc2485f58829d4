# The two ways in: `make play` and `make test`.
JOBS ?= $(shell nproc)
PRESET ?= default

.PHONY: play test deps configure build bench asan fuzz clean

deps:
	@scripts/install-deps

BUILD_DIR = $(if $(filter asan,$(PRESET)),build-asan,build)

# A tree configured with another generator (the build used Make files before Ninja) is
# configured afresh; its objects are rebuilt.
configure: deps
	@if [ -f $(BUILD_DIR)/CMakeCache.txt ] && \
	    ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$$' $(BUILD_DIR)/CMakeCache.txt; then \
	  rm -rf $(BUILD_DIR)/CMakeCache.txt $(BUILD_DIR)/CMakeFiles; fi
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	@build/app/veldmark

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

bench: build
	@build/veldmark_bench

asan:
	@$(MAKE) --no-print-directory test PRESET=asan

# Each libFuzzer target for FUZZ_SECONDS (clang, under the sanitizers).
FUZZ_SECONDS ?= 30
fuzz: deps
	@scripts/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build build-asan build-fuzz
