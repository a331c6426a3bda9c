// The server's own calls of the companies' service of the current base (the imports, the cleaning
// of a base for a new year), each answering whether it went through
// (school/services/core/AppelsServicesGardes.h: one nested level, rolled back when anything is
// raised). The creation makes the new company the current one of its table.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_Entreprise.enregistrement.h"

namespace qv {

// Each ModifierEntreprise<Champ>(ANumeroEntreprise, AValeur) calls IServiceEntreprise.Modifier<Champ>.
#define QV_APPELS_GARDES_ENTREPRISE_(M)                                                                     \
  M(Adresse1, const String&) M(Adresse2, const String&) M(Adresse3, const String&)                          \
  M(Adresse4, const String&) M(CodePostal, const String&) M(Ville, Cardinal) M(Pays, Cardinal)              \
  M(TelFixe, const String&) M(Fax, const String&) M(EMail, const String&) M(DomaineProfessionnel, Cardinal) \
  M(CiviliteResponsable, Cardinal) M(NomResponsable, const String&) M(PrenomResponsable, const String&)     \
  M(FonctionResponsable, Cardinal) M(TelFixeResponsable, const String&) M(FaxResponsable, const String&)    \
  M(EmailResponsable, const String&) M(NoSIRET, const String&) M(NoAPE, const String&)                      \
  M(NoURSSAF, const String&) M(CompagnieAssurance, Cardinal) M(PoliceAssurance, const String&)              \
  M(TelephoneMobileResponsable, const String&) M(Hebergement, Boolean) M(Commentaire, const String&)        \
  M(Metiers, const TCardinalDynArray&) M(SiegeSocial, Cardinal)

bool CreerEntreprise(const String& ARaisonSociale);
bool ModifierEntrepriseSurModele(Cardinal ANumeroEntreprise, const TypeEntreprise& AEntreprise);
#define QV_DECLARER_APPEL_GARDE_ENTREPRISE_(Champ, TValeur) \
  bool ModifierEntreprise##Champ(Cardinal ANumeroEntreprise, TValeur AValeur);
QV_APPELS_GARDES_ENTREPRISE_(QV_DECLARER_APPEL_GARDE_ENTREPRISE_)
#undef QV_DECLARER_APPEL_GARDE_ENTREPRISE_

}  // namespace qv
