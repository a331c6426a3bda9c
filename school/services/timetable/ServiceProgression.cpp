// The progressions' service: the creations (with the default tree, for a teacher, from a subject
// service), the copy of a progression's root folders onto another and the deletion with its
// folders and teacher links. The setters are written from the declaration.
#include "school/services/timetable/ServiceProgression.service.h"

#include <algorithm>

#include "school/services/core/IdentiteAppelant.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/people/ServiceRelationProfsIncompatibles.interface.h"
#include "school/services/people/ServiceRelationProgressionProfesseur.interface.h"
#include "school/services/people/ServiceRelationRemplacantMatiere.interface.h"
#include "school/services/timetable/ArbreProgression.h"
#include "school/services/core/I_ServicesDossiersProgression.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/people/TableDor_RelationProgressionProfesseur.h"

namespace qv {

// The caller's whole record serves as the model, so its level, subject and title are taken from
// AProgression. No folder and no teacher link is made at this point.
void TServiceProgression::CreerSurModele(TypeProgression& AProgression, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AProgression);
}

// The record and its default tree share one transaction, so a failure while building the tree is
// handled together with the record's creation. The tree comes second because CreerParDefaut needs
// the number just given to the progression.
void TServiceProgression::Creer(const String& ATitre, Cardinal ANumeroNiveau, Cardinal ANumeroMatiere,
                                const String& AReferenceBO, Boolean AArborescenceParDefaut, Cardinal& ANumeroCree) {
  DansTransaction(this, [&] {
    ANumeroCree = CreerArticleVide(FTable, [&](TypeProgression& P) {
      P.Titre = ATitre;
      P.NumeroNiveau = ANumeroNiveau;
      P.NumeroMatiere = ANumeroMatiere;
      P.ReferenceBO = AReferenceBO;
    });
    if (AArborescenceParDefaut) GetServiceDossierProgression(ListeProxies())->CreerParDefaut(ANumeroCree);
  });
}

void TServiceProgression::CreerDeProfesseur(Cardinal ANumeroProfesseur, const String& ATitre, Cardinal ANumeroNiveau,
                                            Cardinal ANumeroMatiere, const String& AReferenceBO,
                                            Boolean AArborescenceParDefaut, Cardinal& ANumeroCree) {
  // Both checks run before the transaction opens: a refused teacher, or a caller who may not act
  // for that teacher, stops the call before anything is written.
  VerifierReference<TXiProfesseur>(BaseXi(), ANumeroProfesseur, false);
  VerifierAgitPourProfesseur(BaseXi(), ANumeroProfesseur);
  DansTransaction(this, [&] {
    // Creer opens its own transaction inside this one, so the outer one is what binds the teacher
    // link to the record and its folders. It must run first, as the link needs ANumeroCree. The
    // link's own number is received in Lien and dropped.
    Creer(ATitre, ANumeroNiveau, ANumeroMatiere, AReferenceBO, AArborescenceParDefaut, ANumeroCree);
    Cardinal Lien = 0;
    GetServiceRelationProgressionProfesseur(ListeProxies())->Creer(ANumeroCree, ANumeroProfesseur, Lien);
  });
}

void TServiceProgression::CreerParDefautDeService(Cardinal ANumeroService, Cardinal& ANumeroCree) {
  // Zero is set first because several paths below leave without creating: no teacher, no level or
  // subject, or a progression that already fits. A caller reading 0 therefore knows that nothing
  // was created, but not which of these cases applied.
  ANumeroCree = 0;
  DansTransaction(this, [&] {
    VerifierReference<TXiService>(BaseXi(), ANumeroService, false);
    const TXiService& Services = *TableDeBase<TXiService>(BaseXi());
    TCardinalDynArray Professeurs = Services.ProfesseursDuService(ANumeroService, true);
    // Entries of 0 name no teacher. They go before the emptiness test, so a service holding only
    // such entries counts as having no teacher.
    std::erase(Professeurs, 0u);
    if (Professeurs.empty()) return;
    const Cardinal Niveau =
        dynamic_cast<TBaseXiDor*>(BaseXi())->Requetes<TRequetesServiceNotation>()->GetNumeroNiveauDeService(ANumeroService);
    const Cardinal Matiere = Services.GetNumeroMatiere(ANumeroService);
    if (Niveau == 0 || Matiere == 0) return;
    // Sorting fixes which teacher is the first and puts the list in the order needed by the
    // equality test below, which compares position by position. Teachers 12, 0 and 7 become 7 and
    // 12 here, and Premier is 7.
    std::sort(Professeurs.begin(), Professeurs.end());
    const Cardinal Premier = Professeurs.front();
    // A progression of the first teacher for this level and subject shared by exactly these
    // teachers already stands for the service.
    const TXiRelationProgressionProfesseur& Liens = *TableDeBase<TXiRelationProgressionProfesseur>(BaseXi());
    // Looking through the links of one teacher is enough: a progression shared by exactly these
    // teachers must be linked to Premier as well.
    for (const Cardinal L : Liens.NumerosRelationsDeProfesseur(Premier)) {
      TypeRelationProgressionProfesseur Lien{};
      Liens.LireArticle(L, Lien);
      TypeProgression P{};
      FTable->LireArticle(Lien.NumeroProgression, P);
      if (P.NumeroNiveau != Niveau || P.NumeroMatiere != Matiere) continue;
      // The whole lists must be equal. For a service of teachers 7 and 12, a progression linked to
      // 7 alone, or to 7, 12 and 15, does not count and the search goes on. On a match ANumeroCree
      // stays 0; the number found is not handed back.
      if (ProfesseursDeProgression(BaseXi(), Lien.NumeroProgression) == Professeurs) return;
    }
    // The title joins the labels of the level and the subject: "6e" and "Maths" would give "6e -
    // Maths".
    const String Titre = TableDeBase<TXiNiveau>(BaseXi())->Lire(Niveau).Libelle + u" - " +
                         TableDeBase<TXiMatiere>(BaseXi())->Lire(Matiere).Libelle;
    // Passing through CreerDeProfesseur applies its checks to Premier and makes that teacher's
    // link along with the record. The progression starts without the default tree and with an
    // empty reference.
    CreerDeProfesseur(Premier, Titre, Niveau, Matiere, u"", false, ANumeroCree);
    const TRef<IServiceRelationProgressionProfesseur> Relations = GetServiceRelationProgressionProfesseur(ListeProxies());
    // Starts at 1 because the teacher at index 0 was linked by CreerDeProfesseur; starting at 0
    // would ask for that link twice.
    for (size_t I = 1; I < Professeurs.size(); ++I) {
      Cardinal Lien = 0;
      Relations->Creer(ANumeroCree, Professeurs[I], Lien);
    }
  });
}

// Each subject service is handled in a transaction of its own, and the number created is not kept.
// Services are taken one after the other, so when two have the same teachers, level and subject,
// the second finds the progression made for the first and adds none. Running this again skips the
// services already covered in the same way.
void TServiceProgression::CreerParDefaut() {
  for (const Cardinal S : TableDeBase<TXiService>(BaseXi())->GetListeServicesDeGenre(GS_Matiere)) {
    Cardinal Cree = 0;
    DansTransaction(this, [&] { CreerParDefautDeService(S, Cree); });
  }
}

// The copies are added to whatever the destination already holds: nothing is cleared first, so a
// second call copies the roots again. Only root folders are walked here; what becomes of the
// content below them is up to CopierSurProgression. The source is only read, unless it is also the
// destination.
void TServiceProgression::CopierProgressionSrceSurDest(Cardinal ANumeroProgressionSrce, Cardinal ANumeroProgressionDest) {
  DansTransaction(this, [&] {
    const TRef<IServiceDossierProgression> Dossiers = GetServiceDossierProgression(ListeProxies());
    for (const Cardinal D : DossiersRacines(BaseXi(), ANumeroProgressionSrce)) {
      Cardinal Copie = 0;
      Dossiers->CopierSurProgression(D, 0, ANumeroProgressionDest, Copie);
    }
  });
}

// The right to delete is checked before anything is touched. Folders and teacher links then go
// before the record they refer to, all in one transaction, so the order must be kept if another
// kind of dependent row is added.
void TServiceProgression::Supprimer(Cardinal ANumeroProgression, Boolean ASuppressionFichierExterne) {
  VerifierArticleSupprimable(FTable, ANumeroProgression);
  DansTransaction(this, [&] {
    const TCardinalDynArray Dossiers =
        TableDeBase<TXiDossierProgression>(BaseXi())->NumerosDossiersOrdonnesDeProgression(ANumeroProgression);
    // An empty list skips the call to the folders' service. ASuppressionFichierExterne is used
    // nowhere else, so it has no effect on a progression without folders.
    if (!Dossiers.empty())
      GetServiceDossierProgression(ListeProxies())->SupprimerTableau(Dossiers, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
    const TCardinalDynArray Liens =
        TableDeBase<TXiRelationProgressionProfesseur>(BaseXi())->NumerosRelationsDeProgression(ANumeroProgression);
    if (!Liens.empty()) GetServiceRelationProgressionProfesseur(ListeProxies())->SupprimerTableau(Liens, OOT_AnnulerSiErreur);
    SupprimerArticleVerifie(FTable, ANumeroProgression);
  });
}

QV_SERVICE_LOCAL(TServiceProgression)

}  // namespace qv
