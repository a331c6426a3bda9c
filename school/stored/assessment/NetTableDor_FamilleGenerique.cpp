/*
 * Converts generic families between stored and table records and picks the layout from the product
 * and version of the originating base. The two older layouts are wrapped in
 * TNetFamilleGeneriqueAncienne, which adds teacher lookup, a checked genre and the replay of
 * client deletions to the conversion it inherits. The current layout resolves its teacher
 * directly. ChoisirLayout returns a factory, and Instancier declares the table with it.
 */
#include "school/stored/assessment/NetTableDor_FamilleGenerique.h"

#include <type_traits>

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

namespace {

constexpr Byte cModeSuppression = 2;

// An older layout whose teachers' idents resolve in the school base's teachers, its genre
// checked.
template <class TLayout, class TNet>
class TNetFamilleGeneriqueAncienne : public TLayout {
 public:
  template <class... A>
  explicit TNetFamilleGeneriqueAncienne(A&&... AArguments) : TLayout(std::forward<A>(AArguments)...) {
    TBaseXi* Base = this->GetBaseXi();
    // The inherited conversion asks this function for idents. It captures the base pointer, so the
    // base must outlive this object, but finds the teachers' table at each call, so that table
    // need not exist yet at construction.
    this->SetResolveurIdent([Base](TypeReferenceAncienne ATable, Cardinal AIdent, Cardinal& ANumero) {
      // A reference to another table, or a missing base, yields number 0 and false, the same
      // answer as an unknown ident.
      TXiClientServeur_* Table = Base && ATable == TypeReferenceAncienne::Professeur ? Base->ChercherTable<TXiProfesseur>() : nullptr;
      ANumero = Table ? Table->NumeroDeIdent(AIdent) : 0;
      return ANumero != 0;
    });
  }
  // The inherited conversion runs first and the genre is then set again from the checked byte, so
  // this order must stay. Just the low byte of AFlag is compared with the deletion mode.
  void ConvertirNetEnXi(const TNet& ANet, TypeFamilleGenerique& AXi, TRef<IErreur>& AErreur, Integer AFlag) override {
    TLayout::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag);
    if (static_cast<Byte>(AFlag) != cModeSuppression)
      AXi.Genre = EnumerationStockee<TypeGenreFamilleGenerique>(static_cast<Byte>(ANet.Genre), AErreur);
  }
  // Below 11, a teacher-edition base marks the families its teacher deleted: each is recorded
  // with the teacher-edition deletions, so that the deletion is replayed in the origin base.
  void ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur, const void* AXi) override {
    TLayout::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
    // Decided at compile time, so the SuppressionClient field is read from this one layout and the
    // other layout's record need not have it. A null stored record has nothing to memorise.
    if constexpr (std::is_same_v<TNet, TypeNetFamilleGeneriqueVLTAvant11_0_0>)
      if (ANet) MemoriserSuppressionClient(*this, static_cast<const TNet*>(ANet)->SuppressionClient, ANumero);
  }
};

// Gives each wrapped layout the plain function signature that ChoisirLayout returns.
template <class TLayout, class TNet>
std::unique_ptr<TNetXi> FabriqueAncienne(TNetBaseDor& ANetBase, const String& ANom, TXiClientServeur_* ATable) {
  return FabriqueNetXi<TNetFamilleGeneriqueAncienne<TLayout, TNet>>(ANetBase, ANom, ATable);
}

}  // namespace

void TNetFamilleGenerique::ConvertirNetEnXi(const TypeNetFamilleGenerique& ANet, TypeFamilleGenerique& AXi,
                                            TRef<IErreur>& AErreur, Integer AFlag) {
  if (static_cast<Byte>(AFlag) == cModeSuppression) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.Genre = EnumerationStockee<TypeGenreFamilleGenerique>(ANet.Genre, AErreur);
  // The teacher is optional (false), so a family without one is accepted.
  AXi.NumeroProfesseur = IdentVersNumero<TXiProfesseur>(ANet.IdentProfesseur, false, AErreur);
}

void TNetFamilleGenerique::ConvertirXiEnNet(const TypeFamilleGenerique& AXi, TypeNetFamilleGenerique& ANet,
                                            TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.Genre = static_cast<Byte>(AXi.Genre);
  ANet.IdentProfesseur = NumeroVersIdent<TXiProfesseur>(AXi.NumeroProfesseur, false, AErreur);
}

// The lower bound is tested first because a version below 11 is also below 20. A PQV_VELTRAC base
// at 10 takes the first layout, at 12 the second, at 20 the current one; another product takes the
// current one whatever its version.
TFabriqueNetXi TInstanciateurFamilleGenerique::ChoisirLayout(TypeProduitQuorvale AProduit, const TypeVersion& AVersion) {
  if (AProduit == PQV_VELTRAC && VersionInferieure(AVersion, CreerVersion({11})))
    return &FabriqueAncienne<TNetFamilleGeneriqueVLTAvant11_0_0, TypeNetFamilleGeneriqueVLTAvant11_0_0>;
  if (AProduit == PQV_VELTRAC && VersionInferieure(AVersion, CreerVersion({20})))
    return &FabriqueAncienne<TNetFamilleGeneriqueVLTAvantDorvan, TypeNetFamilleGeneriqueVLTAvantDorvan>;
  return &FabriqueNetXi<TNetFamilleGenerique>;
}

TNetXi* TInstanciateurFamilleGenerique::Instancier(TNetBaseDor* ANetBase) {
  const TypeProduitQuorvale Produit = ANetBase->GetProduitOrigine();
  std::vector<Byte> Minimum;
  // For other products the minimum stays empty, which sets no starting version.
  if (Produit == PQV_DORVAN || Produit == PQV_KRT) Minimum = {20, 0, 0, 0};
  return ANetBase->DeclarerTableNet(ChoisirLayout(Produit, ANetBase->GetVersion()), TXiFamilleGenerique::Classe(), Minimum,
                                    u".FGN", u"FAMILLEGENERIQUE");
}

QV_INSTANCIATEUR_NET_DOR(FAMILLEGENERIQUE, &TInstanciateurFamilleGenerique::Instancier)

}  // namespace qv
