# The two ways in: `make play` and `make test`.
JOBS ?= $(shell nproc)
PRESET ?= default

.PHONY: play test deps configure build bench asan clean

deps:
	@scripts/install-deps

configure: deps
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

clean:
	rm -rf build build-asan
