// The students' orientation wishes entered in the teacher edition: only for a student of the
// served base whose class the owner is a principal teacher of, with his teacher-edition right to
// enter orientations. A wish found by its student, kind and rank takes the teacher-edition
// content; a missing one is created as entered on the server. A wish the teacher deleted is
// deleted under the same checks.
#include "imports/bases/dastrel/ImportDastrelNotation.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_Specialite.h"
#include "school/tables/lists/TableDor_Zone.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_Option.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {

namespace {

using namespace fusion_dastrel;

class TImportDastrelOrientationEleve : public TImportDastrelTable {
 public:
  using TImportDastrelTable::TImportDastrelTable;

  TRef<IResultat> ImportDepuisDastrel(TXiClientServeur_* ASource, Cardinal ANumero, const void*, TTranslateurCle& ATranslateur) override {
    return ImportGarde([&]() -> TRef<IResultat> {
      VerifierProprietaire(*this);
      TypeOrientationEleve O = LireSource<TypeOrientationEleve>(*this, ASource, ANumero);
      O.NumeroEleve = Traduit(ATranslateur, TXiEleve::Classe(), O.NumeroEleve);
      O.NumeroOrientation = Traduit(ATranslateur, TXiOrientation::Classe(), O.NumeroOrientation);
      O.NumeroSpecialite = Traduit(ATranslateur, TXiSpecialite::Classe(), O.NumeroSpecialite);
      O.NumeroEtablissement = Traduit(ATranslateur, TXiEtablissement::Classe(), O.NumeroEtablissement);
      O.NumeroOption = Traduit(ATranslateur, TXiOption::Classe(), O.NumeroOption);
      O.NumeroZone = Traduit(ATranslateur, TXiZone::Classe(), O.NumeroZone);
      if (!PeutSaisir(O.NumeroEleve)) return {};
      const auto* LTable = static_cast<const TXiOrientationEleve*>(GetXiObjDest());
      Cardinal LNumero = LTable->GetNumeroParEleveGenreEtOrdre(O.NumeroEleve, O.GenreOrientation, O.Ordre);
      TRef<IServiceOrientationEleve> LService = GetServiceOrientationEleve(GetListeProxies());
      if (LNumero != 0) {
        O.Ident = LTable->Lire(LNumero).Ident;
        LService->Modifier(LNumero, O);
      } else {
        O.OrigineSaisie = OSO_Veltrac;
        LService->CreerSurModele(O, LNumero);
      }
      ATranslateur.AjouterCorrespondance(GetXiClassName(), ANumero, LNumero);
      return {};
    });
  }

  TRef<IResultat> SupprimerArticleImportDastrel(TXiClientServeur_* ASource, const void* AArticle) override {
    if (!AArticle) return {};
    return SuppressionGarde([&]() -> TRef<IResultat> {
      VerifierProprietaire(*this);
      const TypeOrientationEleve& O = EnregistrementDastrel<TypeOrientationEleve>(AArticle);
      const Cardinal LEleve = EleveServi(*this, ASource, u"NumeroEleve", AArticle);
      Cardinal LNumero = 0;
      if (LEleve != 0) {
        if (!PeutSaisir(LEleve)) return {};
        LNumero = static_cast<const TXiOrientationEleve*>(GetXiObjDest())->GetNumeroParEleveGenreEtOrdre(LEleve, O.GenreOrientation, O.Ordre);
      }
      if (LNumero != 0) {
        GetServiceOrientationEleve(GetListeProxies())->Supprimer(LNumero);
        return {};
      }
      return Avertissement(Format(u"Article à supprimer non trouvé. Table %s, article [NumeroEleve = %d, GenreOrientation = %d, Ordre = %d]",
                                  {GetXiClassName(), LEleve, static_cast<Integer>(O.GenreOrientation), O.Ordre}));
    });
  }

 private:
  // A student of the served base, the owner's right to enter orientations in the teacher
  // edition, and the owner a principal teacher of one of the student's classes.
  bool PeutSaisir(Cardinal AEleve) {
    const auto* LEleves = GetBase()->ChercherTable<TXiEleve>();
    const auto* LClasses = GetBase()->ChercherTable<TXiClasse>();
    const auto* LRessources = GetBase()->ChercherTable<TXiRelationRessourceEleve>();
    if (AEleve == 0 || !LEleves || !LClasses || !LRessources || !LEleves->ArticleExiste(AEleve) ||
        !Contexte().FProprietaireSaisieOrientationDastrel)
      return false;
    for (Cardinal R : LRessources->NumerosRelationsDElevePourGenre(TypeGenreRessource::Classe, AEleve))
      if (LClasses->EstProfPrincipal(LRessources->Lire(R).NumeroRessource, Contexte().FNumeroProprietaire, 0)) return true;
    return false;
  }
};

}  // namespace

std::vector<TFabriqueImportDastrel> ImportateursDastrelOrientation() {
  return {Fabrique<TImportDastrelOrientationEleve, TXiOrientationEleve>()};
}

}  // namespace qv
