#include "school/stored/assessment/NetTableDor_Nature.h"

#include <type_traits>

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/assessment/TableDor_Nature.h"

namespace qv {

void TNetNature::ConvertirNetEnXi(const TypeNetNature& N, TypeNature& X, TRef<IErreur>& E, Integer AFlag) {
  CopierChampsNetEnXi(*this, N, X, E);
  if (AFlag == 0) X.Ordre = 0;
}

void TNetNature::ConvertirXiEnNet(const TypeNature& X, TypeNetNature& N, TRef<IErreur>& E, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, E);
}

// A nature created through a command goes last: its rank is the number of natures.
void TNetNature::ArticleModifie(Integer AGenre, Cardinal ANumero) {
  TNetXiDorType::ArticleModifie(AGenre, ANumero);
  if (AGenre != 0) return;
  auto* Table = TableDeBase<TXiNature>();
  if (!Table || !Table->ArticleExiste(ANumero)) return;
  TypeNature Nature = Table->Lire(ANumero);
  Nature.Ordre = static_cast<Cardinal>(Table->NombreArticles());
  Table->ModifierArticleSansControle(ANumero, Nature);
}

namespace {

// The older layouts: the label, the rank where stored; the origin from the label. The teacher
// edition's records hold no deletion flag: a deletion converts nothing.
template <class TLayout, class TNet>
void ConvertirNatureAncienne(TLayout& T, const TNet& N, TypeNature& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2 && std::is_same_v<TLayout, TNetNatureDastrelVLTAvant11_0_0>) return;
  CopierChampsNetEnXi(T, N, X, E);
  X.OrigineCreation = TXiNature::OrigineDeLibelle(X.Libelle);
}

}  // namespace

QV_CONVERSIONS_Nature

// The five built-in natures, in the order of their origins: each is the nature of its origin,
// else the one of exactly its label, else (not on a read-only base) one created through the
// conversion services; one found by its label or created takes the origin (never on a read-only
// base). A failure is journalled and the row skipped.
void TGestionnaireArticlesInitiauxNature::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiNature* Table = BaseXiDor().Table<TXiNature>();
  if (!Table) return;
  const std::pair<TypeOrigineCreationNature, const char16_t*> Lignes[] = {{OCNO_Pre_Apprentissage, u"Apprentissage"},
                                                                          {OCNO_Pre_Passage, u"Passage"},
                                                                          {OCNO_Pre_Redoublement, u"Redoublement"},
                                                                          {OCNO_Pre_ReOrientation, u"Réorientation"},
                                                                          {OCNO_Pre_VieActive, u"Vie active"}};
  for (const auto& Ligne : Lignes) {
    const TypeOrigineCreationNature Origine = Ligne.first;
    const char16_t* const Libelle = Ligne.second;
    TrouverOuCreer(
        *Table, Origine, [&] { return Table->NumeroDOrigine(Origine); },
        [&] { return Table->GetNumeroParLibelle(String(Libelle)); },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerNature(B, Libelle); }, true, ALectureSeule,
        u"TGestionnaireArticlesInitiauxNature");
  }
}

QV_INSTANCIATEUR_NET_DOR(NATURE, &TInstanciateurNature::Instancier)

}  // namespace qv
