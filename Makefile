# Set-up, build, run and test in one place; see README.md.
# What building and running the program needs, all that `make run` installs: a player gets no developer tool.
RUN_PACKAGES := cmake ninja-build g++ make pkg-config qt6-base-dev fonts-dejavu-core fonts-dejavu-extra
# Besides, for the tests, the benchmarks, the fuzz programs and the format and lint checks.
PACKAGES := $(RUN_PACKAGES) libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev clang-tidy \
            clang-format fonts-urw-base35
BUILD    := build
ASAN     := build-asan
BENCH    := build-bench
FUZZ     := build-fuzz
# Seconds each fuzz program runs; the corpus it grows, its log and any input it finds failing stay in the
# build folder.
FUZZ_SECONDS ?= 60
# The short run of every fuzz program that CI makes, so that none of them falls behind the code it drives.
FUZZ_SMOKE_SECONDS ?= 20
# ON makes every warning of our own code an error, with the stricter warnings on (CI sets it); it takes effect
# when a build folder is configured, so a folder made without it keeps building without it.
WERROR   ?= OFF
CMAKE    := cmake -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVIX_WERROR=$(WERROR)
LSAN     := $(CURDIR)/tools/lsan.supp
# The tests run on as many cores as the builds use: CMAKE_BUILD_PARALLEL_LEVEL, else all of them.
JOBS     := $${CMAKE_BUILD_PARALLEL_LEVEL:-$$(nproc)}

.PHONY: all deps deps-run configure build build-program run test test-plain test-sanitize bench bench-build fuzz \
        fuzz-smoke clean format format-check tidy

all: build

deps: NEEDED = $(PACKAGES)
deps-run: NEEDED = $(RUN_PACKAGES)
deps deps-run:
	@missing=$$(for p in $(NEEDED); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    if [ "$$(id -u)" = 0 ]; then \
	        echo "Installing:" $$missing; \
	        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	    else \
	        echo "These packages are missing:" $$missing; \
	        echo "Install them as root (sudo apt-get install $$missing) or run make as root."; \
	        exit 1; \
	    fi; \
	fi

# One build folder for the program and its tests. `make run` makes it with the program alone, which configures
# without the test and benchmark packages; the everyday build then turns the tests and benchmarks on in the same
# folder, so the program's objects are compiled once.
$(BUILD)/build.ninja: | deps-run
	$(CMAKE) -S . -B $(BUILD) -DTARVIX_TESTS=OFF -DTARVIX_BENCH=OFF

# Debug, with its assertions: unoptimised, the instrumented build takes half the time, more than the tests lose.
# Warnings are checked in the everyday build: GCC's flow warnings misfire on sanitizer-instrumented code.
$(ASAN)/build.ninja: | deps
	$(CMAKE) -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DTARVIX_SANITIZE=ON -DTARVIX_WERROR=OFF

# Whether the build folder is configured for the everyday build, with the tests and the benchmarks on.
EVERYDAY = $(and $(wildcard $(BUILD)/build.ninja), \
                 $(filter 2,$(shell grep -cs '^TARVIX_\(TESTS\|BENCH\):BOOL=ON$$' $(BUILD)/CMakeCache.txt)))

# The everyday build compiles the benchmarks too, so that they keep up with the code they measure.
configure: deps
	$(if $(EVERYDAY),,$(CMAKE) -S . -B $(BUILD) -DTARVIX_TESTS=ON -DTARVIX_BENCH=ON)

build: configure
	cmake --build $(BUILD)

# Only what running needs: the program's target, in whichever way the folder was configured.
build-program: deps-run $(BUILD)/build.ninja
	cmake --build $(BUILD) --target tarvix-plenar

# The program keeps its tracker files in the folder it starts in: a folder of its own, outside the source and
# build trees, so a player's winners never land where `make clean` or git could touch them.
RUN_DIR ?= $(HOME)/.local/share/tarvix-plenar

run: build-program
	mkdir -p "$(RUN_DIR)"
	cd "$(RUN_DIR)" && "$(CURDIR)/$(BUILD)/tarvix-plenar"

test: test-plain test-sanitize

test-plain: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

test-sanitize: deps $(ASAN)/build.ninja
	cmake --build $(ASAN)
	cd $(ASAN) && QT_QPA_PLATFORM=offscreen \
	    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	    LSAN_OPTIONS=suppressions=$(LSAN):print_suppressions=0 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --output-on-failure -j$(JOBS)

bench-build: deps
	$(CMAKE) -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DTARVIX_TESTS=OFF -DTARVIX_BENCH=ON
	cmake --build $(BENCH)

# Each report against its snprintf floor, then the start-up against a bare Qt MDI program; both print every
# ratio beside its goal. Figures are steadier on a quiet machine, pinned: taskset -c 2,3 make bench.
bench: bench-build
	QT_QPA_PLATFORM=offscreen ./$(BENCH)/bench/tarvix-bench
	QT_QPA_PLATFORM=offscreen ./$(BENCH)/bench/tarvix-startup-bench

fuzz: deps
	$(CMAKE) -S . -B $(FUZZ) -DCMAKE_CXX_COMPILER=clang++ -DTARVIX_TESTS=OFF -DTARVIX_FUZZ=ON
	cmake --build $(FUZZ) --target fuzzers
	@mkdir -p $(FUZZ)/artifacts $(FUZZ)/logs; \
	for program in $(FUZZ)/fuzz/fuzz_*; do \
	    [ -f "$$program" ] && [ -x "$$program" ] || continue; \
	    name=$${program##*/fuzz_}; \
	    log=$(FUZZ)/logs/$$name.log; \
	    mkdir -p $(FUZZ)/corpus/$$name; \
	    echo "== $$name ($(FUZZ_SECONDS) s)"; \
	    if QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(LSAN):print_suppressions=0 \
	        ./$$program -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=4096 \
	        -artifact_prefix=$(FUZZ)/artifacts/$$name- $(FUZZ)/corpus/$$name fuzz/corpus/$$name >$$log 2>&1; then \
	        tail -n 1 $$log; \
	    else \
	        tail -n 60 $$log; \
	        echo "fuzz_$$name failed; its whole output is $$log, the failing input in $(FUZZ)/artifacts/"; \
	        exit 1; \
	    fi; \
	done

fuzz-smoke: FUZZ_SECONDS = $(FUZZ_SMOKE_SECONDS)
fuzz-smoke: fuzz

SOURCES = find app src tests bench fuzz -name '*.cpp' -o -name '*.h'

format:
	$(SOURCES) | xargs clang-format -i

format-check: deps
	$(SOURCES) | xargs clang-format --dry-run -Werror

# The checks of .clang-tidy over the program's own sources (src/ and app/), one clang-tidy per core the builds
# use, from the compile commands of the everyday build (which also makes the headers moc writes).
tidy: build
	run-clang-tidy -p $(BUILD) -j $(JOBS) -quiet '^$(CURDIR)/(src|app)/' >$(BUILD)/tidy.log 2>&1 \
	    || { sed 's/\x1b\[[0-9;]*m//g' $(BUILD)/tidy.log \
	             | grep -v '^clang-tidy\|warnings generated\|^Suppressed \|^Use -header-filter'; \
	         echo "clang-tidy found the above; its whole output is $(BUILD)/tidy.log"; exit 1; }
	@echo "clang-tidy: no findings"

clean:
	rm -rf $(BUILD) $(ASAN) $(BENCH) $(FUZZ)
