# The two set-up commands: `make run` and `make test`. `make bench` builds
# and runs the Google Benchmark programs (BENCH_ARGS go to each of them).
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
BENCH_ARGS ?=
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench clean

deps:
	bash scripts/deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/tarvo

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: CMAKE_FLAGS += -DTARVO_BENCHMARKS=ON
bench: build
	@set -e; found=0; for program in $(BUILD)/bench/bench_*; do \
	  if [ -f "$$program" ] && [ -x "$$program" ]; then \
	    found=1; echo "== $$program"; QT_QPA_PLATFORM=offscreen "$$program" $(BENCH_ARGS); \
	  fi; \
	done; [ $$found = 1 ] || { echo "no benchmark programs in $(BUILD)/bench" >&2; exit 1; }

clean:
	rm -rf $(BUILD)
