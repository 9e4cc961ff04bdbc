# Runs the start benchmarks with a display that cannot be reached, as `scripts/bench.sh` runs them: each start fails,
# so the benchmarks end with an error, their ratios are not run, and the exit status says that something failed. It
# must not crash, which a skipped repetition that fed the median once did.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM DISPLAY=:65000
            ${BENCHMARKS} --benchmark_filter=BM_Start --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
message("${output}${errors}")

if(NOT status MATCHES "^[0-9]+$")
    message(FATAL_ERROR "The benchmarks ended abnormally: ${status}")
endif()
if(status EQUAL 0)
    message(FATAL_ERROR "The benchmarks reported success, though no start could show its window")
endif()
foreach(ratio "start to visible window: time" "start to visible window: resident memory" "memory of the large page")
    if(NOT output MATCHES "${ratio}[^\n]* not run ")
        message(FATAL_ERROR "The ratio \"${ratio}\" is not \"not run\"")
    endif()
endforeach()
foreach(benchmark BM_StartBareWindow BM_StartEditor BM_StartEditorWithLargePage)
    if(NOT "${output}${errors}" MATCHES "${benchmark} failed: ")
        message(FATAL_ERROR "${benchmark} does not say that it failed")
    endif()
endforeach()
