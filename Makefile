# The two commands a newcomer needs:
#   make play   builds and starts the game in a window
#   make test   builds and runs every test, then again under ASan + UBSan
JOBS ?= $(shell nproc)

.PHONY: play test deps build build-asan test-dev test-asan bench clean

deps:
	@tools/install-deps

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

play: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target torva
	./build/release/torva $(ARGS)

test-dev: build
	ctest --preset dev

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

test-asan: build-asan
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan

test: test-dev test-asan

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
