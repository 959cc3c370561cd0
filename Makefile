# Quoralis: the two commands a newcomer needs are `make run` and `make test`.
# `make install` (PREFIX=... to change /usr/local) and `make package` (a .deb) install it.
BUILD      ?= build
BENCH_DIR  ?= build-bench
SANITIZE_DIR ?= build-sanitize
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja
FUZZ_SECONDS ?= 300
PREFIX     ?= /usr/local

.PHONY: all deps configure build program run test install package bench fuzz sanitize-build clean format

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program and what is installed beside it, without the tests.
program: configure
	cmake --build $(BUILD) -j $(JOBS) --target quoralis quoralis_data

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target quoralis quoralis_help
	./$(BUILD)/quoralis

install: program
	cmake --install $(BUILD) --prefix $(PREFIX)

package: program
	cd $(BUILD) && cpack -G DEB

# Every test, then the unit and widget tests and a short run of each fuzzer once more under ASan
# and UBSan (built with clang, which install-deps installs).
test: build
	@if command -v clang++ >/dev/null 2>&1; then $(MAKE) --no-print-directory sanitize-build; fi
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@if [ -f $(SANITIZE_DIR)/CTestTestfile.cmake ]; then \
	    cd $(SANITIZE_DIR) && ctest --output-on-failure -j $(JOBS); fi

bench: deps
	cmake -S . -B $(BENCH_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DQUORALIS_BENCH=ON -DQUORALIS_TESTS=OFF
	cmake --build $(BENCH_DIR) -j $(JOBS)
	scripts/run-bench $(BENCH_DIR)

sanitize-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DQUORALIS_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

fuzz: sanitize-build
	scripts/run-fuzz $(SANITIZE_DIR) $(FUZZ_SECONDS)

format:
	git ls-files '*.cpp' '*.h' | grep -v '^tests/data/' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BENCH_DIR) $(SANITIZE_DIR)
