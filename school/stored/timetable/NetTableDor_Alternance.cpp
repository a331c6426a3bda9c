/*
 * Converts the stored alternations to and from memory and makes sure the built-in ones have their
 * place in the table. The conversions copy the common fields, then treat the frequency choice
 * apart because it is a set in memory. The oldest timetabling layout also gets its origin deduced
 * from the code and numerator. The manager at the end finds the built-in rows by origin, creates
 * those it may, and records their numbers in the table.
 */
#include "school/stored/timetable/NetTableDor_Alternance.h"

#include "core/base/ResourceString.h"
#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/timetable/TableDor_Alternance.h"

namespace qv {

// These texts become the codes of the rows created below. The recognition of older codes uses its
// own literals, so a change here does not reach it.
QV_RESOURCESTRING(SAlternanceHebdomadaire, u"H")
QV_RESOURCESTRING(SAlternanceQuinzaine, u"Q")
QV_RESOURCESTRING(SAlternanceQuinzaine1, u"Q1")
QV_RESOURCESTRING(SAlternanceQuinzaine2, u"Q2")

TypeOrigineCreationAlternance OrigineCreationAlternanceDeCode(const String& ACode, Cardinal ANumerateur) {
  // The position in this list is the distance from OCA_Vide: "Q1" at index 3 gives OCA_Vide + 3.
  // The order must therefore follow the enumeration, and a code inserted in the middle would shift
  // the origins after it.
  static const char16_t* const cCodes[] = {u"",   u"H",   u"Q",   u"Q1",  u"Q2", u"T1", u"T2",
                                           u"T3", u"T12", u"T13", u"T23", u"S1", u"S2"};
  for (size_t I = 0; I < std::size(cCodes); ++I)
    if (TextesEgaux(ACode, cCodes[I], STX_SansCasse)) return static_cast<TypeOrigineCreationAlternance>(OCA_Vide + I);
  // A single week is told by code and numerator together: "F7" with numerator 0, or "7" with
  // numerator 1. "F7" with numerator 1, "07" or "F53" fall through to the user's origin.
  for (Integer Semaine = 1; Semaine <= 52; ++Semaine) {
    const String Numero = IntToStr(Semaine);
    if ((ANumerateur == 0 && ACode == u"F" + Numero) || (ANumerateur == 1 && ACode == Numero)) return OCA_Expl_Hebdo;
  }
  return OCA_Utilisateur;
}

void TNetAlternance::ConvertirNetEnXi(const TypeNetAlternance& N, TypeAlternance& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, N, X, E);
  X.ChoixFrequence = EnsembleStocke<TypeFrequencePlace>(N.ChoixFrequence, E);
}

void TNetAlternance::ConvertirXiEnNet(const TypeAlternance& X, TypeNetAlternance& N, TRef<IErreur>& E, Cardinal,
                                      Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsXiEnNet(*this, X, N, E);
  // The inverse of EnsembleStocke on the reading side; the two must agree on how the set is
  // stored.
  N.ChoixFrequence = OctetEnsemble(X.ChoixFrequence);
}

void TNetAlternanceDorAvant2000::ConvertirNetEnXi(const TypeNetAlternanceDorAvant2000& N, TypeAlternance& X,
                                                  TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, N, X, E);
  X.ChoixFrequence = EnsembleStocke<TypeFrequencePlace>(N.ChoixFrequence, E);
}

void TNetAlternanceKRTAvant1600::ConvertirNetEnXi(const TypeNetAlternanceKRTAvant1600& N, TypeAlternance& X,
                                                  TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, N, X, E);
  X.ChoixFrequence = EnsembleStocke<TypeFrequencePlace>(N.ChoixFrequence, E);
  // Comes after the copy, since it reads the code and numerator from the article in memory.
  X.OrigineCreation = OrigineCreationAlternanceDeCode(X.Code, X.Numerateur);
}

// The five built-in alternations, in order: the empty one, every week and the three fortnightly
// ones, N being the year's weeks (a fortnight's numerator (N + 1) div 2). Each is the
// alternation of its origin, else (not on a read-only base) one created through the conversion
// services; its number (0 when none, a failure journalled) is the table's alternation of that
// origin.
void TGestionnaireArticlesInitiauxAlternance::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiAlternance* Table = BaseXiDor().Table<TXiAlternance>();
  if (!Table) return;
  const TParametresAnnee* Annee = BaseXiDor().Parametres<TParametresAnnee>();
  const Cardinal Semaines = Annee ? Annee->GetNombreSemaines() : 0;
  // Rounds up for an odd count: 52 weeks give 26 and 53 give 27. Without year parameters, both
  // this and the week count are 0.
  const Cardinal Quinzaine = (Semaines + 1) / 2;
  struct TAlternancePredefinie {
    TypeOrigineCreationAlternance Origine;
    String Code;
    Cardinal Numerateur;
    TypeChoixFrequencePlace Choix;
    TypeDomaine Domaine;
  };
  // The empty alternation has neither code, numerator nor weeks, yet keeps H as its frequency. Q
  // accepts both fortnights, while Q1 and Q2 accept one each.
  const TAlternancePredefinie Lignes[] = {
      {OCA_Vide, String(), 0, {H}, DomaineVide},
      {OCA_Pre_H, Texte(SAlternanceHebdomadaire), Semaines, {H}, DomaineAnneeComplete},
      {OCA_Pre_Q, Texte(SAlternanceQuinzaine), Quinzaine, {QZ1, QZ2}, DomaineAnneeComplete},
      {OCA_Pre_Q1, Texte(SAlternanceQuinzaine1), Quinzaine, {QZ1}, DomaineAnneeComplete},
      {OCA_Pre_Q2, Texte(SAlternanceQuinzaine2), Quinzaine, {QZ2}, DomaineAnneeComplete},
  };
  for (const TAlternancePredefinie& L : Lignes) {
    // Searching by origin before creating keeps a second run from adding duplicates.
    Cardinal Numero = Table->ChercherParOrigine(L.Origine);
    if (Numero == 0 && !ALectureSeule)
      Numero = CreerParServices(u"TGestionnaireArticlesInitiauxAlternance", [&](IServicesConversionNet& S, TBaseXi* B) {
        return S.CreerAlternance(B, L.Origine, L.Code, L.Numerateur, L.Choix, L.Domaine);
      });
    // Called even when the number is 0, so the table's entry for that origin is set whatever the
    // outcome.
    Table->SetNumeroParOrigine(L.Origine, Numero);
  }
}

QV_INSTANCIATEUR_NET_DOR(ALTERNANCE, &TInstanciateurAlternance::Instancier)

}  // namespace qv
