// An establishment's address as the establishment queries give it and as a client sends it
// whole. It maps one to one on the establishment's address record: the five lines and the three
// numbers as they are, the secretariat's phone as its fixed phone, the schooling office's as the
// number of its mobile phone, the fax as its other phone, the web site and the e-mail.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"

namespace qv {

#define QV_CHAMPS_TypeCoordonneesEtablissement(C) \
  C(String, Adresse1)                             \
  C(String, Adresse2)                             \
  C(String, Adresse3)                             \
  C(String, Adresse4)                             \
  C(String, CodePostal)                           \
  C(Cardinal, NumeroVille)                        \
  C(Cardinal, NumeroDepartement)                  \
  C(Cardinal, NumeroPays)                         \
  C(String, TelSecretariat)                       \
  C(String, TelScolarite)                         \
  C(String, Fax)                                  \
  C(String, SiteInternet)                         \
  C(String, EMail)
QV_ENREGISTREMENT(TypeCoordonneesEtablissement)

}  // namespace qv
