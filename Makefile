# Everything a fresh machine needs: `make test` and `make play` install missing packages first.
JOBS ?= $(shell nproc)
DEV_DIR := build/dev
REL_DIR := build/release
PLAY_ARGS ?=

.PHONY: deps configure build test play bench clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset dev >/dev/null

build: configure
	@cmake --build $(DEV_DIR) -j $(JOBS)

test: build
	@cd $(DEV_DIR) && ctest --output-on-failure -j $(JOBS)

play: build
	@$(DEV_DIR)/app/tavrick-game $(PLAY_ARGS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build $(REL_DIR) -j $(JOBS) --target benchmarks
	@for b in $(REL_DIR)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	@rm -rf build
