# The two ways in: `make play` and `make test`.
JOBS ?= $(shell nproc)
PRESET ?= default

.PHONY: play test deps configure build bench asan fuzz clean

deps:
	@scripts/install-deps

BUILD_DIR = $(if $(filter asan,$(PRESET)),build-asan,build)

# A tree configured with another generator (the build used Make files before Ninja) is
# configured afresh; its objects are rebuilt. A configured tree is configured again only when
# the presets changed: the build itself re-runs CMake when a CMakeLists or a source list changes.
CACHE = $(BUILD_DIR)/CMakeCache.txt
CONFIGURED = $(BUILD_DIR)/configured-by-make
configure: deps
	@if [ -f $(CACHE) ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$$' $(CACHE); then \
	  rm -rf $(CACHE) $(BUILD_DIR)/CMakeFiles; fi
	@if [ ! -f $(CACHE) ] || [ ! -f $(CONFIGURED) ] || [ CMakePresets.json -nt $(CONFIGURED) ]; then \
	  cmake --preset $(PRESET) >/dev/null && touch $(CONFIGURED); fi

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
