// The print headers: created, changed field by field or whole, deleted once deletable; a school
// header's establishments moved to the default header before it goes.
#include "school/services/communication/ServiceEntete.h"

#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceEnteteCP, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceEntete, TServiceEnteteCP)

namespace {

// The element AIndex (from 1) of the array field AChamp set to AValeur after the modifiable
// check; an index outside the array does nothing.
template <class TValeur, std::size_t N, class TParametre>
void ModifierPosition(TXiEnteteCP* AEntetes, Cardinal ANumero, Integer AIndex,
                      std::array<TValeur, N> TypeEnteteCP::*AChamp, const TParametre& AValeur) {
  if (AIndex < 1 || AIndex > static_cast<Integer>(N)) return;
  ModifierArticleVerifie(AEntetes, ANumero, [&](TypeEnteteCP& E) { (E.*AChamp)[AIndex - 1] = AValeur; });
}

}  // namespace

TServiceEnteteCP::TServiceEnteteCP(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase, TXiEnteteCP* AEntetes)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FEntetes(AEntetes) {}

void TServiceEnteteCP::Creer(const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FEntetes, [&](TypeEnteteCP& E) { E.Libelle = ALibelle; });
}

void TServiceEnteteCP::ModifierLibelle(Cardinal ANumeroEntete, const String& ALibelle) {
  ModifierChampVerifie(FEntetes, ANumeroEntete, &TypeEnteteCP::Libelle, ALibelle);
}
void TServiceEnteteCP::ModifierAfficherLeLogo(Cardinal ANumeroEntete, Boolean AAfficherLeLogo) {
  ModifierChampVerifie(FEntetes, ANumeroEntete, &TypeEnteteCP::AfficherLeLogo, AAfficherLeLogo);
}
void TServiceEnteteCP::ModifierTailleR(Cardinal ANumeroEntete, Cardinal ATailleR) {
  ModifierChampVerifie(FEntetes, ANumeroEntete, &TypeEnteteCP::TailleR, ATailleR);
}
void TServiceEnteteCP::ModifierTailleB(Cardinal ANumeroEntete, Cardinal ATailleB) {
  ModifierChampVerifie(FEntetes, ANumeroEntete, &TypeEnteteCP::TailleB, ATailleB);
}
void TServiceEnteteCP::ModifierAfficherLeTexte(Cardinal ANumeroEntete, Boolean AAfficherLeTexte) {
  ModifierChampVerifie(FEntetes, ANumeroEntete, &TypeEnteteCP::AfficherLeTexte, AAfficherLeTexte);
}
void TServiceEnteteCP::ModifierProportions(Cardinal ANumeroEntete, Boolean AProportions) {
  ModifierChampVerifie(FEntetes, ANumeroEntete, &TypeEnteteCP::Proportions, AProportions);
}
void TServiceEnteteCP::ModifierAffichageADroite(Cardinal ANumeroEntete, Boolean AAffichageADroite) {
  ModifierChampVerifie(FEntetes, ANumeroEntete, &TypeEnteteCP::AffichageADroite, AAffichageADroite);
}
void TServiceEnteteCP::ModifierAffichageCadre(Cardinal ANumeroEntete, Boolean AAffichageCadre) {
  ModifierChampVerifie(FEntetes, ANumeroEntete, &TypeEnteteCP::AffichageCadre, AAffichageCadre);
}
void TServiceEnteteCP::ModifierTexte(Cardinal ANumeroEntete, Integer AIndex, const String& ATexte) {
  ModifierPosition(FEntetes, ANumeroEntete, AIndex, &TypeEnteteCP::Texte, ATexte);
}
void TServiceEnteteCP::ModifierAutorisationTexte(Cardinal ANumeroEntete, Integer AIndex, Boolean AAutorisationTexte) {
  ModifierPosition(FEntetes, ANumeroEntete, AIndex, &TypeEnteteCP::AutorisationTexte, AAutorisationTexte);
}
void TServiceEnteteCP::ModifierPolice(Cardinal ANumeroEntete, Integer AIndex, const String& APolice) {
  ModifierPosition(FEntetes, ANumeroEntete, AIndex, &TypeEnteteCP::Police, APolice);
}
void TServiceEnteteCP::ModifierHeight(Cardinal ANumeroEntete, Integer AIndex, Word AHeight) {
  ModifierPosition(FEntetes, ANumeroEntete, AIndex, &TypeEnteteCP::Height, AHeight);
}
void TServiceEnteteCP::ModifierStyle(Cardinal ANumeroEntete, Integer AIndex, Word AStyle) {
  ModifierPosition(FEntetes, ANumeroEntete, AIndex, &TypeEnteteCP::Style, AStyle);
}
void TServiceEnteteCP::ModifierCouleur(Cardinal ANumeroEntete, Integer AIndex, Integer ACouleur) {
  ModifierPosition(FEntetes, ANumeroEntete, AIndex, &TypeEnteteCP::Couleur, ACouleur);
}
void TServiceEnteteCP::ModifierAlignementTexte(Cardinal ANumeroEntete, TypeAlignementTexte AAlignementTexte) {
  ModifierChampVerifie(FEntetes, ANumeroEntete, &TypeEnteteCP::AlignementTexte, AAlignementTexte);
}
void TServiceEnteteCP::ModifierLogo(Cardinal ANumeroEntete, const TBytes& ALogo) {
  ModifierChampVerifie(FEntetes, ANumeroEntete, &TypeEnteteCP::Logo, ALogo);
}
void TServiceEnteteCP::SupprimerLogo(Cardinal ANumeroEntete) {
  ModifierChampVerifie(FEntetes, ANumeroEntete, &TypeEnteteCP::Logo, TBytes());
}

void TServiceEnteteCP::_Supprimer(Cardinal ANumeroEntete) {
  SupprimerArticleAvecCascade(this, FEntetes, ANumeroEntete, true, [] {});
}

TRef<IResultat> TServiceEnteteCP::_SupprimerTableau(const TCardinalDynArray& ATableauEntetes,
                                                    TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FEntetes, ATableauEntetes, AOption, [&](Cardinal N) { _Supprimer(N); });
}

void TServiceEnteteCP::CreerSurModele(const TypeEnteteCP& AEntete, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FEntetes, AEntete);
}

void TServiceEnteteCP::ModifierSurModele(Cardinal ANumeroEntete, const TypeEnteteCP& AEntete) {
  ModifierSurModeleGardantIdent(FEntetes, ANumeroEntete, AEntete);
}

TServiceEntete::TServiceEntete(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnteteCP(AListeProxies, ABase, TableDeBase<TXiEntete>(ABase)) {
  Recenser<IServiceEntete>(MasqueServicesBaseScolaire());
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceEntete, AListeProxies, ABase);
  if (!AListeProxies->ProxyRecense(IServiceEnteteCP::IID)) {
    Recenser<IServiceEnteteCP>(-1);
    QV_DECLARER_CONVERSIONS_SERVICE(IServiceEnteteCP, AListeProxies, ABase);
  }
}

void TServiceEntete::Supprimer(Cardinal ANumeroEntete) {
  SupprimerArticleAvecCascade(this, FEntetes, ANumeroEntete, true, [&] {
    const TCardinalDynArray Etablissements =
        NumerosArticlesTels(*TableDeBase<TXiEtablissementBase>(BaseXi()),
                            [&](const TypeEtablissementBase& E) { return E.NumeroEnteteParDefaut == ANumeroEntete; });
    if (!Etablissements.empty())
      ServiceRecense<IServiceEtablissementBase>(ListeProxies())
          ->ModifierEnteteParDefautTableau(Etablissements, FEntetes->NumeroEntetePrincipal(), OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceEntete::SupprimerTableau(const TCardinalDynArray& ATableauEntetes,
                                                 TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FEntetes, ATableauEntetes, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceEntete)

}  // namespace qv
