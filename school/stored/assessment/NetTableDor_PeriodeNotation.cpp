#include "school/stored/assessment/NetTableDor_PeriodeNotation.h"

#include <exception>

#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {

QV_RESOURCESTRING(SPeriodeTrimestre1, u"Trimestre 1")
QV_RESOURCESTRING(SPeriodeTrimestre2, u"Trimestre 2")
QV_RESOURCESTRING(SPeriodeTrimestre3, u"Trimestre 3")
QV_RESOURCESTRING(SPeriodeSemestre1, u"Semestre 1")
QV_RESOURCESTRING(SPeriodeSemestre2, u"Semestre 2")
QV_RESOURCESTRING(SPeriodeAnnuelle, u"Année continue")
QV_RESOURCESTRING(SPeriodeBacBlanc, u"Bac blanc")
QV_RESOURCESTRING(SPeriodeBrevetBlanc, u"Brevet blanc")
QV_RESOURCESTRING(SPeriodeHorsPeriode, u"Hors période")
QV_RESOURCESTRING(SAbreviationTrimestre1, u"T1")
QV_RESOURCESTRING(SAbreviationTrimestre2, u"T2")
QV_RESOURCESTRING(SAbreviationTrimestre3, u"T3")
QV_RESOURCESTRING(SAbreviationSemestre1, u"S1")
QV_RESOURCESTRING(SAbreviationSemestre2, u"S2")
QV_RESOURCESTRING(SAbreviationAnnuelle, u"AC")
QV_RESOURCESTRING(SPeriodeHomonymeNonRenommee, u"Période « %s » : aucun nom « old » libre, non renommée")

TypeOrigineCreationPeriodeNotation OrigineDePeriodeVlt(const String& ALibelle) {
  return static_cast<TypeOrigineCreationPeriodeNotation>(
      RangDeLibelle(ALibelle, {u"Trimestre 1", u"Trimestre 2", u"Trimestre 3", u"Semestre 1", u"Semestre 2",
                               u"Annuelle", u"Bac blanc", u"Brevet blanc", u"Hors période"}));
}

TypeOrigineCreationPeriodeNotation OrigineDePeriodeKrt(const String& ALibelle, Byte APays) {
  Integer Rang;
  if (APays == 1)
    Rang = RangDeLibelle(ALibelle, {u"T1 trimestre 1", u"T2 trimestre 2", u"T3 trimestre 3", u"QD1 quadrimestre 1",
                                    u"QD2 quadrimestre 2", u"Tutto l'anno"});
  else if (APays == 6)
    Rang = RangDeLibelle(ALibelle, {u"T1 term 1", u"T2 term 2", u"T3 term 3", u"S1 semester 1", u"S2 semester 2",
                                    u"CA Continuous assessment"});
  else
    Rang = RangDeLibelle(ALibelle, {u"T1 trimestre 1", u"T2 trimestre 2", u"T3 trimestre 3", u"S1 semestre 1",
                                    u"S2 semestre 2", u"CC contrôle continu"});
  return static_cast<TypeOrigineCreationPeriodeNotation>(Rang);
}

void PreparerBulletinsKRT(TBaseXi* ABase) {
  if (ABase && ABase->ChercherTable<TXiBulletin>()) ABase->InitialiserArticlesInitiaux(&TXiBulletin::Classe(), false);
}

void TNetPeriodeNotationVLTAvantDorvan::ConvertirNetEnXi(const TypeNetPeriodeNotationVLTAvantDorvan& N,
                                                         TypePeriodeNotation& X, TRef<IErreur>& AErreur, Integer) {
  X.Libelle = TexteCourtControle(N.Libelle, AErreur);
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.OrigineCreation = OrigineDePeriodeVlt(X.Libelle);
}

// One rank byte: the trimester's, and the semester's where it is one (a third trimester's byte
// leaves the first semester).
void TNetPeriodeVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetPeriodeVLTAvant11_0_0& N, TypePeriodeNotation& X,
                                                 TRef<IErreur>& AErreur, Integer) {
  X.Libelle = TexteCourtControle(N.Libelle, AErreur);
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.InfosPeriodeNotation.GenreNotation = EnumerationStockee<TypeGenreNotation>(static_cast<Byte>(N.GenreNotation), AErreur);
  X.InfosPeriodeNotation.NotationTrimestrielle = EnumerationStockee<TypeNotationTrimestrielle>(N.RangNotation, AErreur);
  X.InfosPeriodeNotation.NotationSemestrielle =
      N.RangNotation <= static_cast<Byte>(Semestre2) ? static_cast<TypeNotationSemestrielle>(N.RangNotation) : Semestre1;
  X.OrigineCreation = OrigineDePeriodeVlt(X.Libelle);
}

void TNetPeriodeNotationKRTAvantDorvan::ConvertirNetEnXi(const TypeNetPeriodeNotationKRTAvantDorvan& N,
                                                         TypePeriodeNotation& X, TRef<IErreur>& AErreur, Integer) {
  X.Libelle = TexteCourtControle(N.Libelle, AErreur);
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.Modifiable = false;
  X.InfosPeriodeNotation = TypePeriodeDeNotation{};
  X.OrigineCreation = OrigineDePeriodeKrt(X.Libelle, GetPaysCourant());
}

String TGestionnaireArticlesInitiauxPeriodeNotation::LibellePredefini(TypeOrigineCreationPeriodeNotation AOrigine) {
  switch (AOrigine) {
    case OCPN_Pre_Trimestre1: return Texte(SPeriodeTrimestre1);
    case OCPN_Pre_Trimestre2: return Texte(SPeriodeTrimestre2);
    case OCPN_Pre_Trimestre3: return Texte(SPeriodeTrimestre3);
    case OCPN_Pre_Semestre1: return Texte(SPeriodeSemestre1);
    case OCPN_Pre_Semestre2: return Texte(SPeriodeSemestre2);
    case OCPN_Pre_Annuelle: return Texte(SPeriodeAnnuelle);
    case OCPN_Expl_BacBlanc: return Texte(SPeriodeBacBlanc);
    case OCPN_Expl_BrevetBlanc: return Texte(SPeriodeBrevetBlanc);
    case OCPN_Expl_HorsPeriode: return Texte(SPeriodeHorsPeriode);
    case OCPN_Utilisateur: break;
  }
  return {};
}

String TGestionnaireArticlesInitiauxPeriodeNotation::AbreviationPredefinie(TypeOrigineCreationPeriodeNotation AOrigine) {
  switch (AOrigine) {
    case OCPN_Pre_Trimestre1: return Texte(SAbreviationTrimestre1);
    case OCPN_Pre_Trimestre2: return Texte(SAbreviationTrimestre2);
    case OCPN_Pre_Trimestre3: return Texte(SAbreviationTrimestre3);
    case OCPN_Pre_Semestre1: return Texte(SAbreviationSemestre1);
    case OCPN_Pre_Semestre2: return Texte(SAbreviationSemestre2);
    case OCPN_Pre_Annuelle: return Texte(SAbreviationAnnuelle);
    default: return {};
  }
}

TypePeriodeDeNotation TGestionnaireArticlesInitiauxPeriodeNotation::InfosPredefinies(
    TypeOrigineCreationPeriodeNotation AOrigine) {
  TypePeriodeDeNotation I{};
  switch (AOrigine) {
    case OCPN_Pre_Trimestre1:
    case OCPN_Pre_Trimestre2:
    case OCPN_Pre_Trimestre3:
      I.GenreNotation = Trimestrielle;
      I.NotationTrimestrielle = static_cast<TypeNotationTrimestrielle>(AOrigine - OCPN_Pre_Trimestre1);
      break;
    case OCPN_Pre_Semestre1:
    case OCPN_Pre_Semestre2:
      I.GenreNotation = Semestrielle;
      I.NotationSemestrielle = static_cast<TypeNotationSemestrielle>(AOrigine - OCPN_Pre_Semestre1);
      break;
    case OCPN_Pre_Annuelle: I.GenreNotation = Annuelle; break;
    default: break;
  }
  return I;
}

// A user's period holding the official label ALibelle, beside the official period ANumero, takes
// the first free name "<label> old <n>", n from 0 to 99; true when nothing is in the way any more.
void TGestionnaireArticlesInitiauxPeriodeNotation::RenommerHomonyme(Cardinal ANumero, const String& ALibelle) const {
  const TXiPeriodeNotation& Periodes = *BaseXiDor().Table<TXiPeriodeNotation>();
  const Cardinal Homonyme = Periodes.GetNumeroDeLibelle(ALibelle);
  if (Homonyme == 0 || Homonyme == ANumero || Periodes.Lire(Homonyme).OrigineCreation != OCPN_Utilisateur) return;
  CreerParServices(u"TGestionnaireArticlesInitiauxPeriodeNotation", [&](IServicesConversionNet& S, TBaseXi* B) {
    for (Integer N = 0; N <= 99; ++N) {
      const String Nom = ALibelle + u" old " + IntToStr(N);
      if (Periodes.GetNumeroDeLibelle(Nom) != 0) continue;
      S.ModifierLibellePeriodeNotation(B, Homonyme, Nom);
      return Homonyme;
    }
    throw Exception(Texte(SPeriodeHomonymeNonRenommee, {ALibelle}));
  });
}

Cardinal TGestionnaireArticlesInitiauxPeriodeNotation::AssurerPeriode(TypeOrigineCreationPeriodeNotation AOrigine,
                                                                      bool ALectureSeule) const {
  TXiPeriodeNotation& Periodes = *BaseXiDor().Table<TXiPeriodeNotation>();
  const String Libelle = LibellePredefini(AOrigine), Abreviation = AbreviationPredefinie(AOrigine);
  const Cardinal Numero = TrouverOuCreer(
      Periodes, AOrigine, [&] { return Periodes.NumeroDOrigine(AOrigine); },
      [&] { return Periodes.GetNumeroDeLibelle(Libelle); },
      [&](IServicesConversionNet& S, TBaseXi* B) {
        TypePeriodeNotation P;
        Periodes.InitialiserContenu(P);
        P.OrigineCreation = AOrigine;
        P.Libelle = Libelle;
        P.Abreviation = Abreviation;
        P.InfosPeriodeNotation = InfosPredefinies(AOrigine);
        P.Modifiable = !EstOriginePeriodeOfficielle(AOrigine);
        return S.CreerPeriodeNotation(B, P);
      },
      true, ALectureSeule, u"TGestionnaireArticlesInitiauxPeriodeNotation");
  if (Numero == 0 || !FBaseAvantDorvan || ALectureSeule) return Numero;
  RenommerHomonyme(Numero, Libelle);
  try {
    TypePeriodeNotation P = Periodes.Lire(Numero);
    if (P.Libelle != Libelle && Periodes.GetNumeroDeLibelle(Libelle) == 0) {
      P.Libelle = Libelle;
      P.Abreviation = Abreviation;
      Periodes.ModifierArticleSansControle(Numero, P);
    }
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TGestionnaireArticlesInitiauxPeriodeNotation");
  }
  return Numero;
}

void TGestionnaireArticlesInitiauxPeriodeNotation::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiPeriodeNotation* Periodes = BaseXiDor().Table<TXiPeriodeNotation>();
  if (!Periodes) return;
  for (Integer Rang = 0; Rang < 6; ++Rang) {
    const auto Origine = static_cast<TypeOrigineCreationPeriodeNotation>(OCPN_Pre_Trimestre1 + Rang);
    const Cardinal Numero = AssurerPeriode(Origine, ALectureSeule);
    if (Numero == 0) continue;
    Periodes->AjouterPeriodeVerrouillee(Numero);
    Periodes->AjouterPeriodePredefinie(Numero);
    Periodes->SetNumeroPeriodePredefinie(Numero, static_cast<TypeGenrePeriodeNotation>(pnTrimestre1 + Rang));
  }
}

void TGestionnaireArticlesInitiauxPeriodeNotation::CompleterArticlesInitiaux(Integer ANombreAvant) {
  if (ANombreAvant != 0 || !BaseXiDor().Table<TXiPeriodeNotation>()) return;
  for (const auto Origine : {OCPN_Expl_BacBlanc, OCPN_Expl_BrevetBlanc, OCPN_Expl_HorsPeriode}) AssurerPeriode(Origine, false);
}

TNetXi* TInstanciateurPeriodeNotation::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  if (TBaseXi* Base = ANetBase->GetBaseXi())
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiPeriodeNotation::Classe(),
        TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxPeriodeNotation>(
                                                Base, VersionInferieure(ANetBase->GetVersion(), CreerVersion({20})))
                                                .get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(PERIODENOTATION, &TInstanciateurPeriodeNotation::Instancier)

}  // namespace qv
