// The bounds of web entries, an option record of their own ("Options SaisieHttp"): the request
// text and its depth of elements, the total size of a request's attached streams and the number
// of elements of one list a handler walks.
#pragma once

#include "core/config/OptionsDynamiques.h"
#include "webentry/XmlUtilitaire.h"

namespace qv {

#define QV_CHAMPS_OPTIONS_SAISIE_HTTP(OPTION, GROUPE)                                                       \
  OPTION(Integer, TailleMaxXml, 4 * 1024 * 1024, u"Taille maximale (en octets) du XML d'une saisie web")    \
  OPTION(Integer, ProfondeurMaxXml, 64, u"Nombre maximal de niveaux d'éléments du XML d'une saisie web")   \
  OPTION(Integer, TailleMaxFlux, 64 * 1024 * 1024, u"Taille totale maximale (en octets) des fichiers joints à une saisie web") \
  OPTION(Integer, NombreMaxElements, 10000, u"Nombre maximal d'éléments d'une liste d'une saisie web")

QV_DECLARER_OPTIONS(TypeOptionsSaisieHttp, u"Options SaisieHttp", QV_CHAMPS_OPTIONS_SAISIE_HTTP)

extern const TypeOptionsSaisieHttp OptionsSaisieHttpParDefaut;
extern TypeOptionsSaisieHttp OptionsSaisieHttpCourantes;

class TOptionsWrapperSaisieHttp : public TOptionsWrapperRTTI<TypeOptionsSaisieHttp> {
 public:
  TOptionsWrapperSaisieHttp() { LierEnregistrement(&OptionsSaisieHttpCourantes, OptionsSaisieHttpParDefaut); }
  String NomClasse() const override { return u"TOptionsWrapperSaisieHttp"; }
};

// The defaults into the live record, then its option file over them.
void InitialiserOptionsSaisieHttp();
// The live bounds of a request document (a bound of 0 or less: the default's).
TypeLimitesXmlSaisie LimitesXmlSaisieCourantes();
// The live bound of a request's streams, in bytes.
Int64 TailleMaxFluxSaisieCourante();
// The live bound of the elements of one name under one element of a request.
Cardinal NombreMaxElementsSaisieCourant();

}  // namespace qv
