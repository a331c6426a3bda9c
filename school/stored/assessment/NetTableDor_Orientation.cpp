#include "school/stored/assessment/NetTableDor_Orientation.h"

#include <stdexcept>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"
#include "core/config/JournalEvenements.h"
#include "school/stored/assessment/ConversionsOrientation.h"
#include "school/stored/assessment/VltLiaisonOrientations.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/assessment/TableDor_Nature.h"
#include "school/tables/people/TableDor_Option.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/assessment/TableDor_RelationOrientationNiveau.h"
#include "school/tables/people/TableDor_RelationSpecialiteOption.h"
#include "school/tables/assessment/TableDor_Specialite.h"
#include "school/tables/lists/TableDor_Niveau.h"

namespace qv {

QV_RESOURCESTRING(SCatalogueOrientationsInutilisable,
                  u"Catalogue des orientations inutilisable, créations arrêtées")

QV_CONVERSIONS_Orientation
QV_COPIES_SANS_SUPPRESSION(TNetOrientation, TypeNetOrientation, TypeOrientation)

namespace {

String& CheminCatalogueDefini() {
  static String Chemin;
  return Chemin;
}

}  // namespace

String CheminCatalogueOrientations() {
  return CheminCatalogueDefini().empty() ? CheminFichierOrientations() : CheminCatalogueDefini();
}

void DefinirCheminCatalogueOrientations(const String& AChemin) { CheminCatalogueDefini() = AChemin; }

void InitialiserOrientationsDepuisXML(TBaseXiDor& ABase) { InitialiserOrientationsDepuisXML(ABase, CheminCatalogueOrientations()); }

void InitialiserOrientationsDepuisXML(TBaseXiDor& ABase, const String& AFichier) {
  try {
    const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
    if (!Services) throw std::runtime_error("IServicesConversionNet");
    IServicesConversionNet& S = *Services;
    TBaseXi* Base = &ABase;
    auto& Niveaux = TableDeLaBase<TXiNiveau>(Base);
    auto& Orientations = TableDeLaBase<TXiOrientation>(Base);
    auto& Specialites = TableDeLaBase<TXiSpecialite>(Base);
    auto& Options = TableDeLaBase<TXiOption>(Base);
    auto& SpecialitesOptions = TableDeLaBase<TXiRelationSpecialiteOption>(Base);
    auto& Natures = TableDeLaBase<TXiNature>(Base);
    auto& NiveauxOrientations = TableDeLaBase<TXiRelationOrientationNiveau>(Base);
    const TRef<IXMLORIENTATIONS> Fichier = ChargerOrientations(AFichier);
    for (Integer N = 0; N < Fichier->Count(); ++N) {
      const auto XNiveau = Fichier->Get_NIVEAU(N);
      const String LibelleNiveau = XNiveau->Get_Libelle();
      Cardinal Niveau = Niveaux.ChercherParLibelle(LibelleNiveau);
      if (Niveau == 0) Niveau = S.CreerNiveau(Base, LibelleNiveau);
      for (Integer O = 0; O < XNiveau->Count(); ++O) {
        const auto XOrientation = XNiveau->Get_ORIENTATION(O);
        const String LibelleOrientation = XOrientation->Get_Libelle();
        Cardinal Orientation = Orientations.GetNumeroParLibelle(LibelleOrientation);
        if (Orientation == 0)
          Orientation = S.CreerOrientation(Base, LibelleOrientation, ChaineVersCycle(XOrientation->Get_Cycle()));
        for (Integer P = 0; P < XOrientation->Count(); ++P) {
          const auto XSpecialite = XOrientation->Get_SPECIALITE(P);
          const String LibelleSpecialite = XSpecialite->Get_Libelle();
          Cardinal Specialite = Specialites.GetNumeroParOrientationEtLibelle(Orientation, LibelleSpecialite);
          if (Specialite == 0) Specialite = S.CreerSpecialite(Base, LibelleSpecialite, Orientation);
          for (Integer Q = 0; Q < XSpecialite->Count(); ++Q) {
            const auto XOption = XSpecialite->Get_OPTION(Q);
            const String L1 = XOption->Get_Libelle(), L2 = XOption->Get_Libelle2(), L3 = XOption->Get_Libelle3();
            Cardinal Option = Options.GetNumeroParOptions(L1, L2, L3);
            if (Option == 0) Option = S.CreerOption(Base, L1, L2, L3);
            if (SpecialitesOptions.GetNumeroRelation(Specialite, Option) == 0)
              S.CreerRelationSpecialiteOption(Base, Option, Specialite);
          }
        }
        const String LibelleNature = XOrientation->Get_Nature();
        Cardinal Nature = LibelleNature.empty() ? 0 : Natures.GetNumeroParLibelle(LibelleNature);
        if (Nature == 0 && !LibelleNature.empty()) Nature = S.CreerNature(Base, LibelleNature);
        TypeRelationOrientationNiveau Cle{};
        Cle.NumeroNiveau = Niveau;
        Cle.NumeroOrientation = Orientation;
        if (NiveauxOrientations.NumeroDeCle(NiveauxOrientations.FIndexNiveauOrientation, Cle) == 0)
          S.CreerRelationOrientationNiveau(Base, Orientation, Niveau, Nature);
      }
    }
  } catch (const std::exception& E) {
    const auto* Erreur = dynamic_cast<const Exception*>(&E);
    AjouterEvenementSiPublie(u"Base", u"Anomalie", Texte(SCatalogueOrientationsInutilisable),
                             Erreur ? Erreur->Message() : Utf8VersString(E.what()), 1);
  }
}

void TGestionnaireArticlesInitiauxOrientation::CompleterArticlesInitiaux(Integer ANombreAvant) {
  if (ANombreAvant == 0) InitialiserOrientationsDepuisXML(BaseXiDor());
}

QV_INSTANCIATEUR_NET_DOR(ORIENTATION, &TInstanciateurOrientation::Instancier)

}  // namespace qv
