# The project's commands; README.md explains them.
JOBS ?= $(shell nproc)

.PHONY: setup test windows wine-test fuzz bench run dev clean

setup:
	bash scripts/setup

test: setup
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	node scripts/compile-alone $(JOBS)
	node scripts/path-forms
	ctest --preset dev -j $(JOBS)
	$(wine_test)
	FUZZ_JOBS=$(JOBS) bash scripts/fuzz 10
	npm --prefix ui test
	npm --prefix desktop test
	timeout --kill-after=30 2400 npm --prefix e2e test
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

# The cross build with MinGW-w64 in build/cross: the whole program as quorbin.exe and the seam's
# conformance tests. The static MinGW libraries come from scripts/mingw-libraries, which builds
# them once per machine into the user's cache and reuses them after; the build tools and the
# embedded page come from the native build tree $(1).
define cross_build
prefix="$$(JOBS=$(JOBS) bash scripts/mingw-libraries)" && \
  cmake -S cross -B build/cross -G Ninja -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake -DCMAKE_UNITY_BUILD=ON \
    -DQUORBIN_MINGW_PREFIX="$$prefix" -DQUORBIN_NATIVE_BUILD=$(CURDIR)/$(1)
cmake --build build/cross -j $(JOBS)
endef

# The cross build, with the tools and the page of the dev build, and under Wine, each in a fresh
# prefix that is thrown away afterwards: the seam's conformance tests, then quorbin.exe checked
# from outside on Wine's real clipboard (scripts/wine-program); part of `test`, after the dev tests.
define wine_test
$(call cross_build,build/dev)
bash scripts/wine-run build/cross/conformance_tests.exe
bash scripts/wine-program build/cross
endef

wine-test: setup
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target quorbin_icon_maker generated/embedded_asset_table.cpp
	$(wine_test)

# build/cross/quorbin.exe, with a native release build of the tools in build/native.
windows: setup
	cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DCMAKE_UNITY_BUILD=ON
	cmake --build build/native -j $(JOBS) --target quorbin_icon_maker generated/embedded_asset_table.cpp
	$(call cross_build,build/native)

# Every fuzz harness for FUZZ_SECONDS, in parallel; `test` runs each for 10 s.
FUZZ_SECONDS ?= 180

fuzz: setup
	FUZZ_JOBS=$(JOBS) bash scripts/fuzz $(FUZZ_SECONDS)

bench: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	for b in build/release/bench_*; do "$$b" || exit 1; done
	node bench/dock_page.bench.js
	node --experimental-websocket bench/sim_clipboard.bench.js

# Builds the program and starts it on the simulated desktop; scripts/run prints the address that
# leads a browser to the simulated desktop's page.
run: setup
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target quorbin
	bash scripts/run

# As `run`, with the windows' pages from the page's development server, which reloads them on
# every edit under ui/ (scripts/dev).
dev: setup
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target quorbin
	bash scripts/dev

clean:
	rm -rf build
