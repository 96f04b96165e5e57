#pragma once
// What a decoded record may hold. The format's checks (lengths, byte sum,
// key) cannot see changes that cancel out, so a record is also held against
// what the customer's program writes:
//  - impossible: facts no form can break, however damaged its preferences
//    file was (they follow from how the record is built); a record that
//    breaks one is damage, and its block fails;
//  - suspect: facts the pages guarantee but a damaged preferences file
//    could still break; the record is printed with the reasons, or fails
//    under --strict.

#include "decode/payload_reader.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Every impossible fact of the record, each as a short reason; empty when
// the program could have written it. `record` is the unpacked record whose
// fields `payload` holds.
std::vector<std::string> ImpossibleFields(std::span<const std::uint8_t> record,
                                          const DecodedPayload& payload);

// Every suspect fact, each as a short reason.
std::vector<std::string> SuspectFields(const DecodedPayload& payload);
