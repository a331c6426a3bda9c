#include "school/stored/timetable/NetTableDor_TravailAFaire.h"

#include <exception>
#include <type_traits>

#include "core/config/JournalEvenements.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"

namespace qv {

// The kind on four bytes: its low byte read.
void TNetTravailAFaire::ConvertirNetEnXi(const TypeNetTravailAFaire& ANet, TypeTravailAFaire& AXi,
                                         TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.GenreTAF = EnumerationOctetBas<TypeGenreTravailAFaire>(ANet.GenreTAF, AErreur);
}

void TNetTravailAFaire::ConvertirXiEnNet(const TypeTravailAFaire& AXi, TypeNetTravailAFaire& ANet,
                                         TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.GenreTAF = static_cast<Cardinal>(AXi.GenreTAF);
}

namespace {

// The three older layouts: the date, the text and the kind; no title. The entry waits for the
// homework to exist.
template <class TNet>
void ConvertirTravailAFaireAncien(TNetXiDor& ATable, const TNet& ANet, TypeTravailAFaire& AXi, TRef<IErreur>& AErreur,
                                  Integer) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  if constexpr (std::is_same_v<TNet, TypeNetTravailAFaireVLTAvantDorvan>) {
    AXi.GenreTAF = EnumerationOctetBas<TypeGenreTravailAFaire>(ANet.GenreTAF, AErreur);
  } else {
    AXi.Libelle = TexteCourtControle(ANet.Libelle, AErreur);
    AXi.GenreTAF = EnumerationStockee<TypeGenreTravailAFaire>(ANet.GenreTAF, AErreur);
  }
  AXi.Titre.clear();
}

}  // namespace

QV_CONVERSIONS_TravailAFaire

namespace {

// An older homework, now article ANumero, joined to the entry it named: nothing when the stored
// ident or the article is 0; an entry not found is an error of the record; a refused link is
// journalled, the homework kept.
template <class TNet>
void JoindreAuCahierDeTexte(TNetXiDor& ATable, const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur) {
  if (!ANet || ANumero == 0) return;
  const TNet& N = *static_cast<const TNet*>(ANet);
  if (N.Ident == 0) return;
  const Cardinal Cahier =
      ATable.IdentVersNumero<TXiCahierDeTexte>(N.IdentCahierDeTexte, true, AErreur, u"IdentCahierDeTexte", N.Ident);
  TBaseXi* const Base = ATable.GetBaseXi();
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (Cahier == 0 || !Base || !Services) return;
  try {
    Services->CreerRelationCahierDeTexteElement(Base, Cahier, tGECDT_TravailAFaire, ANumero);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TNetTravailAFaire.ApresLectureArticle");
  }
}

}  // namespace

void TNetTravailAFaireVLTAvant11_0_0::ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur,
                                                          const void* AXi) {
  TNetXiDorLecture::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
  JoindreAuCahierDeTexte<TypeNetTravailAFaireVLTAvant11_0_0>(*this, ANet, ANumero, AErreur);
}

void TNetTravailAFaireVLTAvant12_0_0::ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur,
                                                          const void* AXi) {
  TNetXiDorLecture::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
  JoindreAuCahierDeTexte<TypeNetTravailAFaireVLTAvant12_0_0>(*this, ANet, ANumero, AErreur);
}

void TNetTravailAFaireVLTAvantDorvan::ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur,
                                                          const void* AXi) {
  TNetXiDorLecture::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
  JoindreAuCahierDeTexte<TypeNetTravailAFaireVLTAvantDorvan>(*this, ANet, ANumero, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(TRAVAILAFAIRE, &TInstanciateurTravailAFaire::Instancier)

}  // namespace qv
