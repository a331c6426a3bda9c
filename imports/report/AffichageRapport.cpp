#include "imports/report/AffichageRapport.h"

#include <algorithm>

namespace qv {

TAffichageRapport::TAffichageRapport() {
  FIndexVisibles = CreerIndexFiltre(false, {u"ValeurTriChaine"}, u"Visible");
  FIndexTri = CreerIndex(false, {u"ValeurTriChaine"});
}

Cardinal TAffichageRapport::Ajouter(const TypeAffichageRapport& AArticle) {
  if (AArticle.Niveau > 1) FAvecDeploiement = true;
  const Cardinal Numero = Creer(AArticle);
  if (AArticle.EstCree) ++FNombreEntitesCreees;
  return Numero;
}

Cardinal TAffichageRapport::ChercherElement(const String& AValeurTri, Integer ANiveau) {
  TypeAffichageRapport Cle{};
  Cle.ValeurTriChaine = AValeurTri;
  for (Cardinal Numero : ListeNumerosDeCle(FIndexTri, Cle, 1)) {
    TypeAffichageRapport A;
    if (LireArticle(Numero, A) && A.ValeurTriChaine == AValeurTri && A.Niveau == ANiveau) return Numero;
  }
  return 0;
}

void TAffichageRapport::AjouterOuIncrementer(const TypeAffichageRapport& AArticle) {
  const Cardinal Numero = ChercherElement(AArticle.ValeurTriChaine, AArticle.Niveau);
  if (Numero == 0) {
    Creer(AArticle);
    if (AArticle.EstCree) ++FNombreEntitesCreees;
    return;
  }
  TypeAffichageRapport A;
  LireArticle(Numero, A);
  ++A.NombreFils;
  Modifier(Numero, A);
}

Boolean TAffichageRapport::GetElementVisible(Integer ARang, TypeAffichageRapport& AArticle) {
  AArticle = TypeAffichageRapport{};
  const Cardinal Numero = ARang >= 1 ? FIndexVisibles->NumeroDeRang(ARang) : 0;
  return Numero != 0 && LireArticle(Numero, AArticle);
}

Integer TAffichageRapport::NombreVisibles() { return FIndexVisibles->NombreArticles(); }

void TAffichageRapport::Deployer(Cardinal ANumero, Boolean AValeur) {
  TypeAffichageRapport A;
  if (!LireArticle(ANumero, A)) return;
  A.EstDeployee = AValeur;
  Modifier(ANumero, A);
  const Integer Niveau = A.Niveau;
  const Integer Nombre = FIndexTri->NombreArticles();
  // The sort keys do not change, so the ranks of the walk stay.
  for (Integer Rang = FIndexTri->RangDeNumero(ANumero) + 1; Rang <= Nombre; ++Rang) {
    const Cardinal Suivant = FIndexTri->NumeroDeRang(Rang);
    TypeAffichageRapport S;
    if (!LireArticle(Suivant, S) || S.Niveau <= Niveau) break;
    if (S.Visible != AValeur) {
      S.Visible = AValeur;
      Modifier(Suivant, S);
    }
  }
}

void TAffichageRapport::BasculerDeploiement(Integer ARang) {
  const Cardinal Numero = ARang >= 1 ? FIndexVisibles->NumeroDeRang(ARang) : 0;
  TypeAffichageRapport A;
  if (Numero == 0 || !LireArticle(Numero, A) || A.Niveau <= 0) return;
  Deployer(Numero, !A.EstDeployee);
}

void TAffichageRapport::DeployerTout(Boolean AValeur) {
  // Deployer on every row in sort order reaches a row from any row before it whose level is below
  // the level of every row up to it: that is, when some row before it has a lower level. One pass
  // gives the same rows, without walking the rows under each.
  Boolean Premier = true;
  Integer NiveauMin = 0;
  for (Cardinal Numero : FIndexTri->ListeNumeros()) {
    TypeAffichageRapport A;
    if (!LireArticle(Numero, A)) continue;
    const Integer Niveau = A.Niveau;
    A.EstDeployee = AValeur;
    if (!Premier && Niveau > NiveauMin) A.Visible = AValeur;
    Modifier(Numero, A);
    NiveauMin = Premier ? Niveau : std::min(NiveauMin, Niveau);
    Premier = false;
  }
}

}  // namespace qv
