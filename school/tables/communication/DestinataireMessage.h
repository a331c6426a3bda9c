// What the base says of a message's recipient: his e-mail address and whether he accepts e-mail
// and text messages, read from his addresses' record (the guardians, students, teachers, staff,
// tutors and inspectors) or, for a company's contact, from the company's record.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

class TBaseXi;

struct TDestinataireMessage {
  // False when the number is 0, names no one of that kind, or the kind is not a person's.
  bool Connu = false;
  String Email;
  bool EmailAutorise = false;
  bool SMSAutorise = false;
};

// A person without an addresses' record accepts neither. A company's contact has no consent of
// his own in the companies' table: he accepts both, and his address is the company's
// EmailResponsable.
TDestinataireMessage LireDestinataireMessage(const TBaseXi& ABase, TypeGenreIndividuMessage AGenre, Cardinal ANumero);

}  // namespace qv
