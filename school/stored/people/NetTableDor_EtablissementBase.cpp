/*
 * Reads and writes the establishments held by the school base, picks the stored layout from the
 * base's product and version, and makes sure a new base gets a main establishment. Older layouts
 * are wrapped in a template that adds the ident resolver and the default header to the layout's
 * own conversion. Instancier ties these together: it declares the table with the chosen factory,
 * then registers the manager that later fills an empty table.
 */
#include "school/stored/people/NetTableDor_EtablissementBase.h"

#include "core/config/JournalEvenements.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"

namespace qv {

QV_RESOURCESTRING(SNomEtablissementPrincipal, u"QUORVALE")

namespace {

// An older layout whose idents of establishments resolve in the school base's establishments,
// the establishment required, and whose every article takes the headers' main header.
template <class TLayout, class TNet>
class TNetEtablissementBaseAncien : public TLayout {
 public:
  // Takes whatever arguments the layout's constructor takes, so one wrapper serves each older
  // layout; the resolver is installed at construction, before any record can be converted.
  template <class... A>
  explicit TNetEtablissementBaseAncien(A&&... AArguments) : TLayout(std::forward<A>(AArguments)...) {
    TBaseXi* Base = this->GetBaseXi();
    // Base is captured as a plain pointer, so it must outlive this object. The establishments'
    // table is looked up at each call and need not exist yet at construction. Another kind of
    // reference, or no table, gives 0 and false.
    this->SetResolveurIdent([Base](TypeReferenceAncienne ATable, Cardinal AIdent, Cardinal& ANumero) {
      TXiClientServeur_* Table = Base && ATable == TypeReferenceAncienne::Etablissement ? Base->ChercherTable<TXiEtablissement>() : nullptr;
      ANumero = Table ? Table->NumeroDeIdent(AIdent) : 0;
      return ANumero != 0;
    });
  }
  void ConvertirNetEnXi(const TNet& ANet, TypeEtablissementBase& AXi, TRef<IErreur>& AErreur, Integer AFlag) override {
    TLayout::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag);
    // An ident of 0 is passed again as a required reference, so that a record without an
    // establishment is reported in AErreur under the field's name.
    if (ANet.IdentEtablissement == 0) this->template IdentVersNumero<TXiEtablissement>(0, true, AErreur, u"IdentEtablissement", AXi.Ident);
    // Runs after the layout's conversion so that the main header replaces what that left. The
    // number is read now: a main header chosen later does not reach records already converted.
    // Without a headers' table the field is left alone.
    if (const auto* Entetes = this->template TableDeBase<TXiEntete>()) AXi.NumeroEnteteParDefaut = Entetes->NumeroEntetePrincipal();
  }
};

// Fixes both template parameters, so that ChoisirLayout can return a plain function address.
template <class TLayout, class TNet>
std::unique_ptr<TNetXi> FabriqueAncien(TNetBaseDor& ANetBase, const String& ANom, TXiClientServeur_* ATable) {
  return FabriqueNetXi<TNetEtablissementBaseAncien<TLayout, TNet>>(ANetBase, ANom, ATable);
}

}  // namespace

void TNetEtablissementBase::ConvertirNetEnXi(const TypeNetEtablissementBase& ANet, TypeEtablissementBase& AXi,
                                             TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.Rang = EnumerationStockee<TypeRangEtablissement>(ANet.Rang, AErreur);
  AXi.OrigineConstruction = EnumerationStockee<TypeOrigineConstruction>(ANet.OrigineConstruction, AErreur);
}

void TNetEtablissementBase::ConvertirXiEnNet(const TypeEtablissementBase& AXi, TypeNetEtablissementBase& ANet,
                                             TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.Rang = static_cast<Cardinal>(AXi.Rang);
  ANet.OrigineConstruction = static_cast<Cardinal>(AXi.OrigineConstruction);
}

void TGestionnaireArticlesInitiauxEtablissementBase::CompleterArticlesInitiaux(Integer ANombreArticles) {
  auto* Table = BaseXiDor().Table<TXiEtablissementBase>();
  // All three conditions must allow it: a base that already held 3 establishments gets none
  // created, even if none of them is the main one.
  if (ANombreArticles != 0 || !Table || Table->GetNumeroEtablissementPrincipal() != 0) return;
  // Without the services published (a base used without them), nothing can be created.
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Services) return;
  try {
    Services->CreerEtablissementBase(&BaseXiDor(), Et_Principal, Texte(SNomEtablissementPrincipal), String());
  } catch (const std::exception&) {
    // A failed creation stops here and is not passed on to the caller, whose initialisation goes
    // on without a main establishment.
    JournaliserExceptionIgnoree(u"TGestionnaireArticlesInitiauxEtablissementBase.CompleterArticlesInitiaux");
  }
}

TFabriqueNetXi TInstanciateurEtablissementBase::ChoisirLayout(TypeProduitQuorvale AProduit, const TypeVersion& AVersion) {
  using T1602 = TNetEtablissementBaseAvantKRT1602VLT2000;
  using T2000 = TNetEtablissementBaseAvantKRT2000;
  // The tests go from the narrowest to the widest: a PQV_KRT base at 16.0.1 is also below 20, so
  // the 16.0.2 test must come first. Thus PQV_KRT 16.0.1 gives T1602, PQV_KRT 18 gives T2000,
  // PQV_VELTRAC 19 gives T1602, and any base at 20 or above gives the current layout.
  const bool Avant20 = VersionInferieure(AVersion, CreerVersion({20}));
  if (AProduit == PQV_KRT && VersionInferieure(AVersion, CreerVersion({16, 0, 2})))
    return &FabriqueAncien<T1602, TypeNetEtablissementBaseAvantKRT1602VLT2000>;
  if (AProduit == PQV_KRT && Avant20) return &FabriqueAncien<T2000, TypeNetEtablissementBaseAvantKRT2000>;
  if (AProduit == PQV_VELTRAC && Avant20) return &FabriqueAncien<T1602, TypeNetEtablissementBaseAvantKRT1602VLT2000>;
  return &FabriqueNetXi<TNetEtablissementBase>;
}

TNetXi* TInstanciateurEtablissementBase::Instancier(TNetBaseDor* ANetBase) {
  const TypeProduitQuorvale Produit = ANetBase->GetProduitOrigine();
  // Stays empty for a product other than these three.
  std::vector<Byte> Minimum;
  if (Produit == PQV_DORVAN) Minimum = {20, 0, 0, 0};
  if (Produit == PQV_KRT) Minimum = {16, 0, 0, 0};
  if (Produit == PQV_VELTRAC) Minimum = {12, 0, 0, 0};
  TNetXi* Table = ANetBase->DeclarerTableNetMonoFichier(ChoisirLayout(Produit, ANetBase->GetVersion()),
                                                        TXiEtablissementBase::Classe(), Minimum, u"ETABLISSEMENTBASE");
  // The manager belongs to the in-memory base, so it is registered only when there is one; the
  // table is declared either way.
  if (TBaseXi* Base = ANetBase->GetBaseXi())
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiEtablissementBase::Classe(),
        TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxEtablissementBase>(Base).get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(ETABLISSEMENTBASE, &TInstanciateurEtablissementBase::Instancier)

}  // namespace qv
