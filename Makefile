# The two commands a newcomer needs:
#   make play   builds and starts the game in a window
#   make test   builds and runs every test, then again under ASan + UBSan, then each
#               fuzz target for a few seconds
JOBS ?= $(shell nproc)

.PHONY: play test deps build build-asan test-dev test-asan fuzz test-fuzz fuzz-long bench clean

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

# intercept_tls_get_addr=0: the sanitizer's own record of the threads' dynamic
# thread-local blocks goes stale under this glibc, and LeakSanitizer's scan at a test
# process's exit then read through a bad entry and crashed ("Tracer caught signal 11")
# after every test had passed. Without the record it scans no such blocks; the GL and
# audio libraries keep nothing of ours there.
test-asan: build-asan
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan

# Fuzz targets for the parsers of outside input (clang's libFuzzer), in build/fuzz.
fuzz: deps
	cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build/fuzz -j $(JOBS)

# A few seconds per target over the seed corpus in fuzz/corpus (skipped without clang).
test-fuzz: deps
	@if command -v clang++ >/dev/null; then $(MAKE) --no-print-directory fuzz && ctest --test-dir build/fuzz --output-on-failure -j 2; \
	else echo "test-fuzz: clang++ not found, fuzz targets skipped"; fi

# Longer runs: make fuzz-long FUZZ_SECONDS=600 (each target in turn).
FUZZ_SECONDS ?= 300
fuzz-long: fuzz
	@for t in input_script settings command_line; do \
	  echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
	  build/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -artifact_prefix=build/fuzz/crash-$$t- \
	    build/fuzz/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

test: test-dev test-asan test-fuzz

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
