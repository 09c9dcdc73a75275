# The project's commands; README.md explains them.
JOBS ?= $(shell nproc)

.PHONY: setup test wine-test fuzz bench run clean

setup:
	bash scripts/setup

test: setup
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)
	$(wine_test)
	FUZZ_JOBS=$(JOBS) bash scripts/fuzz 10
	npm --prefix ui test
	timeout --kill-after=30 1200 npm --prefix e2e test
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

# The seam's real backend, cross-built with MinGW-w64, and its conformance tests under Wine in a
# fresh prefix that is thrown away afterwards; part of `test`, after the dev tests.
define wine_test
cmake -S cross -B build/cross -G Ninja -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake -DCMAKE_UNITY_BUILD=ON
cmake --build build/cross -j $(JOBS)
bash scripts/wine-run build/cross/conformance_tests.exe
endef

wine-test: setup
	$(wine_test)

# Every fuzz harness for FUZZ_SECONDS, in parallel; `test` runs each for 10 s.
FUZZ_SECONDS ?= 180

fuzz: setup
	FUZZ_JOBS=$(JOBS) bash scripts/fuzz $(FUZZ_SECONDS)

bench: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	for b in build/release/bench_*; do "$$b"; done

# Starts the program and, once its bridge has written bridge.json into the data folder, prints
# the bridge's address and how to open the dock. The token stays in that file (mode 0600).
run: setup
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target quorbin
	@data="$${APPDATA:-$${XDG_CONFIG_HOME:-$$HOME/.config}}/com.quorbin.app"; file="$$data/bridge.json"; \
	started=$$(mktemp); ./build/dev/quorbin & pid=$$!; \
	while kill -0 $$pid 2>/dev/null && ! [ "$$file" -nt "$$started" ]; do sleep 0.1; done; \
	if [ "$$file" -nt "$$started" ]; then \
	  url=$$(sed -n 's/.*"url":"\([^"]*\)".*/\1/p' "$$file"); \
	  echo "The bridge is at $$url"; \
	  echo "Open the dock in a browser: $$url/?token=TOKEN, with the token from $$file"; \
	  echo "(it admits the browser and leads to $$url/w/main/index.html). Ctrl+C stops the program."; \
	fi; \
	rm -f "$$started"; wait $$pid

clean:
	rm -rf build
