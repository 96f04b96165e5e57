# The fuzz entry points (<name>_fuzz.cpp) and the libraries each one tests.
# Read by the libFuzzer build in this folder and by the replay tests in
# tests/fuzz, which run the same entry points without libFuzzer.
set(ZELVO_FUZZ_TARGETS
  catalog_loader
  preferences_loader
  record_list
  decode_mail
  decode_block
  encode_decode
)
set(ZELVO_FUZZ_LIBS_catalog_loader zelvo_payload)
set(ZELVO_FUZZ_LIBS_preferences_loader zelvo_payload)
set(ZELVO_FUZZ_LIBS_record_list zelvo_store)
set(ZELVO_FUZZ_LIBS_decode_mail zelvo_decode_lib)
set(ZELVO_FUZZ_LIBS_decode_block zelvo_decode_lib)
set(ZELVO_FUZZ_LIBS_encode_decode zelvo_decode_lib zelvo_payload)

# The libraries the entry points reach, instrumented for coverage in the
# libFuzzer build.
set(ZELVO_FUZZ_INSTRUMENTED zelvo_core zelvo_store zelvo_payload zelvo_lzw_decoder zelvo_text_trim zelvo_decode_lib)
