// The publication schedule's and the web-publication settings tree's operations written by hand:
// the unset dates taken as now, the dates set on the weeks of a set (those outside 1 to 52 change
// nothing), the array deletion recording its failures alone, and the tree's setters that write
// only what changes an entry.
#include <cmath>

#include "core/objets/Times.h"
#include "school/services/communication/ServicePublication.service.h"
#include "school/services/communication/ServicePublicationSurInternet.service.h"
#include "school/services/core/NumerosParGenre.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/communication/TableDor_PublicationSurInternet.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/communication/TableDor_Publication.h"

namespace qv {

namespace {

// The date given, or now when it is the unset (infinite) value.
TDateTime DateExecution(TDateTime ADate) { return TUtilitaireDate::DateTimeExecution(ADate); }

// ADate (unset: now) on every week of ADomaine within 1 to 52; the other weeks kept.
void DaterSemaines(TypePublication& APublication, TDateTime ADate, const TypeDomaine& ADomaine) {
  const TDateTime Date = DateExecution(ADate);
  for (Integer S = 1; S <= 52; ++S)
    if (ADomaine.Contient(S)) APublication.DatesPublication[TypeIntervalleDomaineHebdomadaire(S)] = Date;
}

}  // namespace

TServicePublication::TServicePublication(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServicePublication)) {
  DeclarerNumerosParGenre<TypeGenreRessourceEx>(AListeProxies, IServicePublication::IID, ABase,
                                                {{u"Creer", u"ANumeroRessource"}}, u"AGenreRessourceEx");
}

void TServicePublication::CreerSurModele(const TypePublication& APublication, Cardinal& ANumeroCree) {
  TypePublication P = APublication;
  for (Integer S = 1; S <= 52; ++S) {
    TDateTime& D = P.DatesPublication[TypeIntervalleDomaineHebdomadaire(S)];
    D = DateExecution(D);
  }
  ANumeroCree = FTable->Creer(P);
}

void TServicePublication::Creer(TypeGenreRessourceEx AGenreRessourceEx, Cardinal ANumeroRessource,
                                TypeGenrePublication AGenrePublication, TDateTime ADate, const TypeDomaine& ADomaine,
                                Cardinal ANumeroCalendrier, Cardinal& ANumeroCree) {
  TypePublication P;
  FTable->InitialiserContenu(P);
  P.GenreRessourceEx = AGenreRessourceEx;
  P.NumeroRessource = ANumeroRessource;
  P.GenrePublication = AGenrePublication;
  P.NumeroCalendrier = ANumeroCalendrier;
  P.DatesPublication = {};
  DaterSemaines(P, ADate, ADomaine);
  ANumeroCree = FTable->Creer(P);
}

void TServicePublication::ModifierDates(Cardinal ANumeroPublication, TDateTime ADate, const TypeDomaine& ADomaine) {
  ModifierArticleExistant(FTable, ANumeroPublication, [&](TypePublication& P) { DaterSemaines(P, ADate, ADomaine); });
}

TRef<IResultat> TServicePublication::SupprimerTableau(const TCardinalDynArray& ATableauPublications,
                                                      TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauPublications, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

void TServicePublicationSurInternet::Creer(Cardinal AIdentPere, const String& ANom, Cardinal AIndice,
                                           TypeHttpVariable ATypeVariable, const String& AValeur,
                                           Cardinal ARangPublication, Boolean APublie, Cardinal& ANumeroCree) {
  TypePublicationSurInternet P;
  FTable->InitialiserContenu(P);
  P.IdentPere = AIdentPere;
  P.Nom = ANom;
  P.Indice = AIndice;
  P.TypeVariable = ATypeVariable;
  P.Valeur = P.ValeurParDefaut = AValeur;
  P.Rang = P.RangParDefaut = ARangPublication;
  P.Publie = P.PublieParDefaut = APublie;
  P.ValeurModifie = P.RangModifie = P.PublieModifie = false;
  ANumeroCree = FTable->Creer(P);
}

void TServicePublicationSurInternet::Modifier(Cardinal ANumeroPublicationSurInternet,
                                              const TypePublicationSurInternet& APublicationSurInternet) {
  VerifierArticleModifiable(FTable, ANumeroPublicationSurInternet);
  ModifierSurModeleGardantIdent(FTable, ANumeroPublicationSurInternet, APublicationSurInternet);
}

namespace {
// The rule of the tree's three setters over one value, its default and its changed flag (fields
// of the entry): written when the value differs, or, not marked changed, when it differs from the
// default, which then follows it; otherwise nothing is written. The entry must be modifiable.
template <class T>
void ModifierAvecDefaut(TXiPublicationSurInternet* ATable, Cardinal ANumero, T TypePublicationSurInternet::*AValeur,
                        T TypePublicationSurInternet::*ADefaut, Boolean TypePublicationSurInternet::*AModifie,
                        const T& ANouvelle, Boolean ANouveauModifie) {
  TServicesBaseTransactionnel::VerifierArticleModifiable(ATable, ANumero);
  TypePublicationSurInternet P = ATable->Lire(ANumero);
  if (!(ANouvelle != P.*AValeur || (!ANouveauModifie && ANouvelle != P.*ADefaut))) return;
  P.*AValeur = ANouvelle;
  if (!ANouveauModifie) P.*ADefaut = ANouvelle;
  P.*AModifie = ANouveauModifie;
  ATable->Modifier(ANumero, P);
}
}  // namespace

void TServicePublicationSurInternet::ModifierValeur(Cardinal ANumeroPublicationSurInternet, const String& AValeur,
                                                    Boolean AValeurModifie) {
  ModifierAvecDefaut(FTable, ANumeroPublicationSurInternet, &TypePublicationSurInternet::Valeur,
                     &TypePublicationSurInternet::ValeurParDefaut, &TypePublicationSurInternet::ValeurModifie, AValeur,
                     AValeurModifie);
}

void TServicePublicationSurInternet::ModifierRang(Cardinal ANumeroPublicationSurInternet, Cardinal ARangPublication,
                                                  Boolean ARangModifie) {
  ModifierAvecDefaut(FTable, ANumeroPublicationSurInternet, &TypePublicationSurInternet::Rang,
                     &TypePublicationSurInternet::RangParDefaut, &TypePublicationSurInternet::RangModifie,
                     ARangPublication, ARangModifie);
}

void TServicePublicationSurInternet::ModifierPublie(Cardinal ANumeroPublicationSurInternet, Boolean APublie,
                                                    Boolean APublieModifie) {
  ModifierAvecDefaut(FTable, ANumeroPublicationSurInternet, &TypePublicationSurInternet::Publie,
                     &TypePublicationSurInternet::PublieParDefaut, &TypePublicationSurInternet::PublieModifie, APublie,
                     APublieModifie);
}

void TServicePublicationSurInternet::ModifierIndice(Cardinal ANumeroPublicationSurInternet, Cardinal AIndice) {
  VerifierArticleModifiable(FTable, ANumeroPublicationSurInternet);
  TypePublicationSurInternet P = FTable->Lire(ANumeroPublicationSurInternet);
  if (P.Indice == AIndice) return;
  P.Indice = AIndice;
  FTable->Modifier(ANumeroPublicationSurInternet, P);
}

QV_SERVICE_LOCAL(TServicePublication)
QV_SERVICE_LOCAL(TServicePublicationSurInternet)

}  // namespace qv
