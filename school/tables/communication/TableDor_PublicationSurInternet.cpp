#include "school/tables/communication/TableDor_PublicationSurInternet.h"

#include <set>

#include "core/systeme/HttpChaine.h"
#include "school/tables/parameters/Type_AutorisationProfesseur.h"

namespace qv {

namespace {

constexpr char16_t cNomEspace[] = u"Espace";
constexpr char16_t cNomOnglet[] = u"Onglet";
constexpr char16_t cNomOnglets[] = u"Onglets";
static_assert(static_cast<Integer>(Onglet_InfosPerso) == 49, "the personal information's tab");

}  // namespace

void TXiPublicationSurInternet::DeclarerReferences() {
  TXiPublicationSurInternet_Base::DeclarerReferences();
  DeclarerReferencementParIdent(u"IdentPere", this, true);
}

const TypePublicationSurInternet* TXiPublicationSurInternet::Noeud(Cardinal AIdent, StringView ANom,
                                                                   Cardinal AIndice) const {
  const Cardinal N = GetNumeroNoeud(AIdent, ANom, AIndice);
  const auto* A = N ? GetArticle(N, gaNil) : nullptr;
  return A ? &A->FContenu : nullptr;
}

Cardinal TXiPublicationSurInternet::GetNumeroNoeud(Cardinal AIdent, StringView ANom, Cardinal AIndice) const {
  if (ANom.empty() && AIndice == 0) return AIdent ? NumeroDeIdent(AIdent) : 0;
  TypePublicationSurInternet LCle{};
  LCle.IdentPere = AIdent;
  LCle.Nom = String(ANom);
  LCle.Indice = AIndice;
  return NumeroDeCle(FIndexPereNomIndice, LCle);
}

Boolean TXiPublicationSurInternet::GetPublie(Cardinal AIdent, StringView ANom, Cardinal AIndice) const {
  const auto* P = Noeud(AIdent, ANom, AIndice);
  return P && P->Publie;
}

Cardinal TXiPublicationSurInternet::GetIndice(Cardinal AIdent, StringView ANom, Cardinal AIndice) const {
  const auto* P = Noeud(AIdent, ANom, AIndice);
  return P ? P->Indice : 0;
}

Cardinal TXiPublicationSurInternet::GetIdentCategorie(Cardinal AIdent, StringView ANom, Cardinal AIndice) const {
  const auto* P = Noeud(AIdent, ANom, AIndice);
  return P && P->TypeVariable == TypeHttpCategorie ? P->Ident : 0;
}

String TXiPublicationSurInternet::GetValeur(TypeHttpVariable AType, Cardinal AIdent, StringView ANom,
                                            Cardinal AIndice) const {
  const auto* P = Noeud(AIdent, ANom, AIndice);
  return P && P->TypeVariable == AType ? P->Valeur : String();
}

Boolean TXiPublicationSurInternet::GetValeurBooleen(Cardinal AIdent, StringView ANom, Cardinal AIndice) const {
  return THttpChaine::StringToBoolean(GetValeur(TypeHttpBoolean, AIdent, ANom, AIndice));
}

TCardinalDynArray TXiPublicationSurInternet::GetListeNumerosDescendants(Cardinal AIdentPere, StringView ANom,
                                                                        Cardinal AIndice) const {
  TCardinalDynArray R;
  std::set<Cardinal> Vus{AIdentPere};
  const auto Parcourir = [&](const auto& ASoi, Cardinal APere, Cardinal AFiltreIndice) -> void {
    TypePublicationSurInternet LCle{};
    LCle.IdentPere = APere;
    for (const Cardinal N : ListeNumerosDeCle(FIndexPereNomRangIndice, LCle, 1)) {
      const TypePublicationSurInternet& P = GetArticle(N, gaException)->FContenu;
      if ((ANom.empty() || StringView(P.Nom) == ANom) && (AFiltreIndice == 0 || P.Indice == AFiltreIndice))
        R.push_back(N);
      if (P.Ident != 0 && Vus.insert(P.Ident).second) ASoi(ASoi, P.Ident, 0);
    }
  };
  Parcourir(Parcourir, AIdentPere, AIndice);
  return R;
}

TCardinalDynArray TXiPublicationSurInternet::GetListeNumerosOngletsDEspace(TypeGenreEspace AEspace) const {
  const Cardinal Espace = GetIdentCategorie(0, cNomEspace, static_cast<Cardinal>(AEspace));
  const Cardinal Onglets = Espace ? GetIdentCategorie(Espace, cNomOnglet, 0) : 0;
  return Onglets ? GetListeNumerosDescendants(Onglets, cNomOnglet, 0) : TCardinalDynArray{};
}

Cardinal TXiPublicationSurInternet::GetIdentOnglet(Byte AOnglet) const {
  const Cardinal Onglets = GetIdentCategorie(0, cNomOnglets, 0);
  return Onglets ? GetIdentCategorie(Onglets, cNomOnglet, AOnglet) : 0;
}

Boolean TXiPublicationSurInternet::AutoriserSaisieCoordonnees() const {
  const Cardinal Onglet = GetIdentOnglet(static_cast<Byte>(Onglet_InfosPerso));
  return Onglet && GetValeurBooleen(Onglet, u"AutoriserSaisieCoordonnees", 0);
}

Boolean TXiPublicationSurInternet::AutoriserSaisieAutorisations() const {
  const Cardinal Onglet = GetIdentOnglet(static_cast<Byte>(Onglet_InfosPerso));
  return Onglet && GetValeurBooleen(Onglet, u"AutoriserSaisieAutorisations", 0);
}

}  // namespace qv
