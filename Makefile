# Everything a fresh machine needs: `make test` and `make play` install missing packages first.
JOBS ?= $(shell nproc)
DEV_DIR := build/dev
REL_DIR := build/release
FUZZ_DIR := build/fuzz
PLAY_ARGS ?= --levels 10 --lose-every 3
# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 30
# Least seconds each benchmark runs in `make bench`.
BENCH_MIN_TIME ?= 0.2

.PHONY: deps configure build test test-release play bench fuzz clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset dev >/dev/null

build: configure
	@cmake --build $(DEV_DIR) -j $(JOBS)

test: build
	@cd $(DEV_DIR) && ctest --output-on-failure -j $(JOBS)

# The same tests in the optimised build, where a fault that only optimisation shows appears.
test-release: deps
	@cmake --preset release >/dev/null
	@cmake --build $(REL_DIR) -j $(JOBS)
	@cd $(REL_DIR) && ctest --output-on-failure -j $(JOBS)

play: build
	@$(DEV_DIR)/app/tavrick-game $(PLAY_ARGS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build $(REL_DIR) -j $(JOBS) --target benchmarks
	@for b in $(REL_DIR)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=$(BENCH_MIN_TIME) || exit 1; done

# The parsers under libFuzzer (clang, its own build folder): each target for FUZZ_SECONDS.
fuzz:
	@bash scripts/install-deps.sh fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	@bash scripts/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

clean:
	@rm -rf build
