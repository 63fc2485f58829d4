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
	@echo "The desktop window is not built yet: running the headless runner on the test track."
	@build/app/veldmark sim --scene test-track --fps 60 --seconds 20 --input scripts/demo.run

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

bench: build
	@build/veldmark_bench

asan:
	@$(MAKE) --no-print-directory test PRESET=asan

clean:
	rm -rf build build-asan
