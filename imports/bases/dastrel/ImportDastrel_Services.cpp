// The teaching services of the teacher edition: a service found in the served base by its key
// is paired, and only the owner's sub-subject service takes the teacher-edition settings; a
// missing whole-class or whole-group service the owner teaches there is created, a sub-subject
// one under the service its teacher-edition parent is paired with. A service the teacher
// deleted is deleted when its counterpart is one of the owner's. Also: the service a new test
// link goes to (ServicePourRelation).
#include "core/base/Chaines.h"
#include "imports/bases/dastrel/ImportDastrelNotation.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/teaching/ServiceSousMatiere.interface.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_SurMatiere.h"

namespace qv {

namespace {

using namespace fusion_dastrel;

// The coefficient of a sub-service the merge creates (1, in 256ths).
constexpr Word cCoefficientSousService = 256;

class TImportDastrelService : public TImportDastrelTable {
 public:
  using TImportDastrelTable::TImportDastrelTable;

  TRef<IResultat> ImportDepuisDastrel(TXiClientServeur_* ASource, Cardinal ANumero, const void*, TTranslateurCle& ATranslateur) override {
    return ImportGarde([&]() -> TRef<IResultat> {
      VerifierProprietaire(*this);
      const TypeService LDastrel = LireSource<TypeService>(*this, ASource, ANumero);
      const auto* LServicesDastrel = dynamic_cast<const TXiService*>(ASource);
      TypeService S = LDastrel;
      S.NumeroMatiere = Traduit(ATranslateur, EstServiceDeMatiere(S) ? TXiMatiere::Classe() : TXiSousMatiere::Classe(), S.NumeroMatiere);
      S.NumeroClasse = Traduit(ATranslateur, TXiClasse::Classe(), S.NumeroClasse);
      S.NumeroGroupe = Traduit(ATranslateur, TXiGroupe::Classe(), S.NumeroGroupe);
      S.NumeroProfesseur = Traduit(ATranslateur, TXiProfesseur::Classe(), S.NumeroProfesseur);
      S.NumeroSurMatiere = Traduit(ATranslateur, TXiSurMatiere::Classe(), S.NumeroSurMatiere);
      const auto* LTable = static_cast<const TXiService*>(GetXiObjDest());
      TRef<IServiceService> LService = GetServiceService(GetListeProxies());
      Cardinal LNumero = LTable->GetNumeroService(S.GenreService, S.NumeroMatiere, S.NumeroClasse, S.NumeroGroupe, S.NumeroProfesseur);
      if (LNumero != 0) {
        // Only the owner's sub-subject service takes the teacher-edition settings; its family
        // stays the server's.
        if (!EstServiceDeMatiere(S) && EstProfesseurDuServiceServi(*this, LNumero)) {
          const TypeService LServi = LTable->Lire(LNumero);
          S.Ident = LServi.Ident;
          S.IdentServicePere = LServi.IdentServicePere;
          S.IdentServiceRattachement = LServi.IdentServiceRattachement;
          LService->Modifier(LNumero, S);
        }
      } else if (LServicesDastrel && ProprietaireDansLeServiceDastrel(*LServicesDastrel, ASource, ANumero, LDastrel) &&
                 (S.NumeroClasse == 0 || S.NumeroGroupe == 0) && S.NumeroMatiere != 0 && S.NumeroProfesseur != 0) {
        if (EstServiceDeMatiere(S)) {
          S.IdentServicePere = 0;
          S.IdentServiceRattachement = 0;
          S.NumeroSurMatiere = 0;
          LService->Creer(S, TCardinalDynArray{}, LNumero);
          if (LDastrel.NumeroGroupe != 0 && LDastrel.IdentServiceRattachement != 0 && LNumero != 0) {
            const Cardinal LRattachement = ServiceServiParContenu(*this, LServicesDastrel->NumeroDeIdent(LDastrel.IdentServiceRattachement));
            if (LRattachement != 0) LService->AffecterRattachement(LNumero, LRattachement);
          }
        } else {
          // Under the service the teacher-edition parent is paired with; an unknown parent asks
          // for parent 0, which the service refuses.
          const Cardinal LPere = LDastrel.IdentServicePere == 0
                                     ? 0
                                     : Traduit(ATranslateur, TXiService::Classe(), LServicesDastrel->NumeroDeIdent(LDastrel.IdentServicePere));
          LService->CreerSousService(LPere, S.NumeroMatiere, cCoefficientSousService, true, true, S.NumeroProfesseur, LNumero);
        }
      }
      ATranslateur.AjouterCorrespondance(GetXiClassName(), ANumero, LNumero);
      return {};
    });
  }

  // The teacher-edition service of the deleted record's key, its served counterpart by content;
  // deleted only when the owner teaches it.
  TRef<IResultat> SupprimerArticleImportDastrel(TXiClientServeur_* ASource, const void* AArticle) override {
    if (!AArticle) return {};
    return SuppressionGarde([&]() -> TRef<IResultat> {
      VerifierProprietaire(*this);
      const TypeService& S = EnregistrementDastrel<TypeService>(AArticle);
      const auto* LServicesDastrel = dynamic_cast<const TXiService*>(ASource);
      const Cardinal LDastrel =
          LServicesDastrel ? LServicesDastrel->GetNumeroService(S.GenreService, S.NumeroMatiere, S.NumeroClasse, S.NumeroGroupe, S.NumeroProfesseur)
                           : 0;
      const Cardinal LServi = ServiceServiParContenu(*this, LDastrel);
      if (LServi == 0)
        return Avertissement(Format(u"Article à supprimer non trouvé. Table %s, article dans dastrel [EstService = %d, NumeroMatiere = %d, "
                                    u"NumeroClasse = %d, NumeroGroupe = %d, NumeroProfesseur = %d]",
                                    {String(u"TImportDastrelService"), EstServiceDeMatiere(S) ? 1 : 0, S.NumeroMatiere, S.NumeroClasse,
                                     S.NumeroGroupe, S.NumeroProfesseur}));
      if (!EstProfesseurDuServiceServi(*this, LServi)) return {};
      GetServiceService(GetListeProxies())->Supprimer(LServi);
      return {};
    });
  }

 private:
  // The owner (by his teacher-edition number) teaches the teacher-edition service or one of its
  // sub-services there.
  bool ProprietaireDansLeServiceDastrel(const TXiService& AServices, TXiClientServeur_* ASource, Cardinal ANumero,
                                        const TypeService& ADastrel) const {
    bool LExiste = false;
    const TXiClientServeur_* LProfesseurs = ASource->TableReferencee(u"NumeroProfesseur", &ADastrel, LExiste);
    const Cardinal LIdent = Contexte().FIdentProprietaireDastrel;
    const Cardinal LProprietaire = LProfesseurs && LIdent != 0 ? LProfesseurs->NumeroDeIdent(LIdent) : 0;
    if (LProprietaire == 0) return false;
    return AServices.EstProfesseurDuService(ANumero, LProprietaire) ||
           AServices.GetEnsembleSousServicesDeProfesseur(ANumero, LProprietaire).Count() > 0;
  }
};

}  // namespace

Cardinal ServicePourRelation(TImportDastrelTable& I, Cardinal AService) {
  const auto* LServices = I.GetBase()->ChercherTable<TXiService>();
  const auto* LMatieres = I.GetBase()->ChercherTable<TXiMatiere>();
  const auto* LSousMatieres = I.GetBase()->ChercherTable<TXiSousMatiere>();
  TypeService S{};
  if (!LServices || !LMatieres || !LSousMatieres || !LServices->LireSiExiste(AService, S) || !EstServiceDeMatiere(S) ||
      LServices->GetEnsembleSousServices(AService).Count() == 0)
    return AService;
  // The sub-subject named after the subject (its label cut to 20 characters, else whole).
  TypeMatiere M{};
  if (!LMatieres->LireSiExiste(S.NumeroMatiere, M)) return AService;
  const String LCourt = M.Libelle.substr(0, 20);
  Cardinal LSousMatiere = LSousMatieres->GetNumeroSousMatiereDeLibelle(S.NumeroMatiere, LCourt, true);
  if (LSousMatiere == 0) LSousMatiere = LSousMatieres->GetNumeroSousMatiereDeLibelle(S.NumeroMatiere, M.Libelle, true);
  if (LSousMatiere == 0) GetServiceSousMatiere(I.GetListeProxies())->Creer(S.NumeroMatiere, M.Libelle, LSousMatiere);
  // The service's sub-service on it: the one there is, else one made for the service's teacher.
  Cardinal LSousService = LServices->GetNumeroService(GS_SousMatiere, LSousMatiere, S.NumeroClasse, S.NumeroGroupe, S.NumeroProfesseur);
  if (LSousService != 0) return LSousService;
  GetServiceService(I.GetListeProxies())
      ->CreerSousService(AService, LSousMatiere, cCoefficientSousService, false, false, S.NumeroProfesseur, LSousService);
  if (LSousService != 0 && LServices->GetNumeroClasse(LSousService) != 0) return LSousService;
  return LServices->GetNumeroService(GS_SousMatiere, LSousMatiere, S.NumeroClasse, S.NumeroGroupe, S.NumeroProfesseur);
}

std::vector<TFabriqueImportDastrel> ImportateursDastrelServices() { return {Fabrique<TImportDastrelService, TXiService>()}; }

}  // namespace qv
