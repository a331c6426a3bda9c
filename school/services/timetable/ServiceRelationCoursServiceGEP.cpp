// The links between the timetable's courses and the staged national teaching services. A staged
// service of a group names that group on the course's one teacher (the teacher link's group
// name): taking the link off gives that teacher link back an empty group name, through the
// course links' direct service. A resource's links are those of its courses over the year.
#include "school/services/timetable/ServiceRelationCoursServiceGEP.service.h"

#include "core/objets/Domaine.h"
#include "school/services/core/NumerosParGenre.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/people/ServiceDivisionGEP.interface.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/teaching/ServicePartieDeClasse.interface.h"
#include "school/services/teaching/ServiceRessourceCoursDirect.interface.h"
#include "school/services/teaching/ServiceServiceGEP.interface.h"
#include "school/services/timetable/ServiceGroupeGEP.interface.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/teaching/TableDor_ServiceGEP.h"
#include "school/tables/timetable/Requetes_Ressource.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursServiceGEP.h"
#include "services/ServiceDeListe.h"

namespace qv {

namespace {

// The weeks of the school year (every week when the base has no year's parameters).
TypeDomaine DomaineAnnee(TBaseXi* ABase) {
  if (auto* Dor = dynamic_cast<TBaseXiDor*>(ABase))
    if (const auto* Annee = Dor->Parametres<TParametresAnnee>()) return Annee->GetDomaineAnnee();
  return DomaineAnneeComplete;
}

// The teacher link given back an empty group name, the rest of it unchanged.
void EffacerNomGroupe(TBaseXi* ABase, const TListeProxiesServicesInvocables* AListe, Cardinal ARelation) {
  TypeRelationCoursRessource R = TableDeBase<TXiRelationCoursRessource>(ABase)->Lire(ARelation);
  R.NomGroupe.clear();
  GetServiceRessourceCoursDirect(AListe)->ModifierSurModele(ARelation, R);
}

// Whether the group's only component of that kind is that resource.
bool SeuleComposanteDeGenre(TBaseXi* ABase, Cardinal AGroupe, TypeGenreRessource AGenre, Cardinal ARessource) {
  Cardinal Nombre = 0;
  bool Trouvee = false;
  for (const TypeGenreRessourceEtNumero& C :
       TableDeBase<TXiRelationGroupeComposante>(ABase)->ListeComposantesDeGroupe(AGroupe).GetTableau())
    if (C.Genre == AGenre) {
      ++Nombre;
      Trouvee = Trouvee || C.Numero == ARessource;
    }
  return Nombre == 1 && Trouvee;
}

}  // namespace

TServiceRelationCoursServiceGEP::TServiceRelationCoursServiceGEP(TListeProxiesServicesInvocables* AListeProxies,
                                                                 TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationCoursServiceGEP)) {
  DeclarerNumerosParGenre<TypeGenreRessource>(AListeProxies, IServiceRelationCoursServiceGEP::IID, ABase,
                                              {{u"SupprimerCorrespondancesRessource", u"ANumeroRessource"},
                                               {u"SupprimerCorrespondancesRessourcesLieesA", u"ANumeroRessource"}},
                                              u"AGenreRessource");
}

// A group unlinked from its staged group, a class or part from its staged division (only when no
// reference group is given or the class or part is the reference group's only component of its
// kind); then, unless a class or part stayed linked, every course of the resource over the year
// taken off its links. A group, class or part without national counterpart ends here.
void TServiceRelationCoursServiceGEP::SupprimerCorrespondancesRessource(TypeGenreRessource AGenreRessource,
                                                                        Cardinal ANumeroRessource,
                                                                        Cardinal ANumeroGroupeReference) {
  const TListeProxiesServicesInvocables* S = ListeProxies();
  TBaseXi* B = BaseXi();
  DansTransaction(this, [&] {
    switch (AGenreRessource) {
      case TypeGenreRessource::Groupe: {
        const Cardinal G = TableDeBase<TXiGroupe>(B)->Lire(ANumeroRessource).NumeroGroupeGEP;
        if (G == 0) return;
        GetServiceGroupeGEP(S)->ModifierTraite(G, false);
        GetServiceGroupe(S)->ModifierGroupeGEP(ANumeroRessource, 0);
        break;
      }
      case TypeGenreRessource::Classe:
      case TypeGenreRessource::PartieDivision: {
        const bool EstClasse = AGenreRessource == TypeGenreRessource::Classe;
        const Cardinal D = EstClasse ? TableDeBase<TXiClasse>(B)->Lire(ANumeroRessource).NumeroDivisionGEP
                                     : TableDeBase<TXiPartieDeClasse>(B)->Lire(ANumeroRessource).NumeroDivisionGEP;
        if (D == 0) return;
        if (ANumeroGroupeReference != 0 &&
            !SeuleComposanteDeGenre(B, ANumeroGroupeReference, AGenreRessource, ANumeroRessource))
          return;
        GetServiceDivisionGEP(S)->ModifierTraite(D, false);
        if (EstClasse)
          GetServiceClasse(S)->ModifierDivisionGEP(ANumeroRessource, 0);
        else
          GetServicePartieDeClasse(S)->ModifierDivisionGEP(ANumeroRessource, 0);
        break;
      }
      default:
        break;
    }
    for (const Cardinal C : TableDeBase<TXiRelationCoursRessource>(B)->CoursDeRessourceFiltres(
             AGenreRessource, ANumeroRessource, TypeStatutsCours{EnseignementNormal}, DomaineAnnee(B), {}, false))
      EnleverCorrespondancesCoursNumero(C);
  });
}

void TServiceRelationCoursServiceGEP::SupprimerCorrespondancesRessourcesLieesA(TypeGenreRessource AGenreRessource,
                                                                               Cardinal ANumeroRessource,
                                                                               Cardinal ANumeroGroupeReference,
                                                                               Boolean AAussiLesPartiesLiees) {
  auto* Dor = dynamic_cast<TBaseXiDor*>(BaseXi());
  if (!Dor) return;
  const TypeListeGenreRessourceEtNumero Associees = Dor->Requetes<TRequetesRessource>()->RessourcesAssociees(
      AGenreRessource, ANumeroRessource, false, false, false, AAussiLesPartiesLiees);
  DansTransaction(this, [&] {
    for (const TypeGenreRessourceEtNumero& R : Associees.GetTableau())
      SupprimerCorrespondancesRessource(R.Genre, R.Numero, ANumeroGroupeReference);
  });
}

// A normal course's links taken off: each staged service no longer processed, the teacher's group
// name cleared when it is the staged group's (the course having one teacher link over the year).
void TServiceRelationCoursServiceGEP::EnleverCorrespondancesCoursNumero(Cardinal ANumeroCours) {
  TBaseXi* B = BaseXi();
  if (TableDeBase<TXiCours>(B)->Lire(ANumeroCours).StatutCours != EnseignementNormal) return;
  const auto* Services = TableDeBase<TXiServiceGEP>(B);
  const auto* GroupesGEP = TableDeBase<TXiGroupeGEP>(B);
  const auto* Liens = TableDeBase<TXiRelationCoursRessource>(B);
  DansTransaction(this, [&] {
    for (const Cardinal L : FTable->NumerosDeCours(ANumeroCours)) {
      const Cardinal N = FTable->Lire(L).NumeroServiceGEP;
      if (Services->ArticleExiste(N)) {
        GetServiceServiceGEP(ListeProxies())->ModifierTraite(N, false);
        const TypeServiceGEP Service = Services->Lire(N);
        if (Service.GenreGroupe == EstUnGroupeGEP && GroupesGEP->ArticleExiste(Service.NumeroGroupe))
          if (const String Nom = GroupesGEP->Lire(Service.NumeroGroupe).Nom; !Nom.empty()) {
            const TCardinalDynArray Profs =
                Liens->NumerosRelationsDeCoursEtGenreSurDomaine(ANumeroCours, TypeGenreRessource::Professeur, DomaineAnnee(B));
            if (Profs.size() == 1 && Liens->Lire(Profs.front()).NomGroupe == Nom)
              EffacerNomGroupe(B, ListeProxies(), Profs.front());
          }
      }
      Supprimer(L);
    }
  });
}

// Before the link goes: a staged group's service on a normal course, not a child, whose one
// teacher link holds that group's name, gives that link an empty group name.
void TServiceRelationCoursServiceGEP::Supprimer(Cardinal ANumeroRelationCoursServiceGEP) {
  const Cardinal N = ANumeroRelationCoursServiceGEP;
  TXi_::VerifierArticle(FTable, N, false);
  const TypeRelationCoursServiceGEP Lien = FTable->Lire(N);
  TBaseXi* B = BaseXi();
  DansTransaction(this, [&] {
    const auto* Services = TableDeBase<TXiServiceGEP>(B);
    const auto* Cours = TableDeBase<TXiCours>(B);
    const auto* GroupesGEP = TableDeBase<TXiGroupeGEP>(B);
    if (Services->ArticleExiste(Lien.NumeroServiceGEP) && Cours->ArticleExiste(Lien.NumeroCoursKrt)) {
      const TypeServiceGEP Service = Services->Lire(Lien.NumeroServiceGEP);
      const TypeCours C = Cours->Lire(Lien.NumeroCoursKrt);
      if (Service.GenreGroupe == EstUnGroupeGEP && C.StatutCours == EnseignementNormal && C.Parente != CoursFils &&
          GroupesGEP->ArticleExiste(Service.NumeroGroupe)) {
        const auto* Liens = TableDeBase<TXiRelationCoursRessource>(B);
        const TCardinalDynArray Profs = Liens->NumerosRelationsDeCoursEtGenre(Lien.NumeroCoursKrt, TypeGenreRessource::Professeur);
        if (Profs.size() == 1 && Liens->Lire(Profs.front()).NomGroupe == GroupesGEP->Lire(Service.NumeroGroupe).Nom)
          EffacerNomGroupe(B, ListeProxies(), Profs.front());
      }
    }
    FTable->Supprimer(N);
  });
}

TRef<IResultat> TServiceRelationCoursServiceGEP::SupprimerTableau(const TCardinalDynArray& ATableauRelationsCoursServiceGEP,
                                                                  TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauRelationsCoursServiceGEP, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

QV_SERVICE_LOCAL(TServiceRelationCoursServiceGEP)

}  // namespace qv
