# The project's commands; README.md explains them.
JOBS ?= $(shell nproc)

.PHONY: setup test bench run clean

setup:
	bash scripts/setup

test: setup
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)
	npm --prefix ui test
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

bench: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	for b in build/release/bench_*; do "$$b"; done

run: setup
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target quorbin
	./build/dev/quorbin

clean:
	rm -rf build
