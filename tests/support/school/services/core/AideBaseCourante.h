// What the tests of the domain helpers share: a school base made the current base of the list of
// bases (number 1), with its in-memory transactions, the services of the students, their login
// records and addresses and the stand-ins in its list, and helpers to make guardians and links.
#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/stored/core/InstanciateurBaseCourante.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "tests/support/store/AideStore.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/services/people/ServiceAuthentifiant.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "tests/support/school/services/teaching/AideJournalServices.h"
#include "store/ListeNetBases.h"

namespace qv {
namespace test {

class BaseCourante : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    TListeNetBases& L = GetListeBases();
    L.Vider();
    FInstanciateur = Creer<TInstanciateurBaseCourante>();
    L.SetInstanciateurBase(TRef<IInstanciateurBase>(FInstanciateur.get()));
    L.SetMajGlobalesTablesXi(TRef<IMajGlobalesTablesXi>(Creer<TMajGlobalesTablesXiVeltrac>().get()));
    FNetBase = L.GetNetBase(1);
    SetNumeroBaseCourante(1);
    FBase = GetBaseXiVlt(1);
    PreparerEleves(*FBase);
    FEnvironnement = std::make_unique<TEnvironnementServices>(FBase);
    CreerServicesPersonnes(&FEnvironnement->FListe, nullptr, FBase);
    CreerEnregistreursEnseignement(&FEnvironnement->FListe, FBase);
    TSetupBaseXi::SetServices(FBase, &FEnvironnement->FListe);
  }
  void TearDown() override {
    TSetupBaseXi::SetServices(FBase, nullptr);
    FEnvironnement.reset();
    TListeNetBases& L = GetListeBases();
    L.Vider();
    L.SetInstanciateurBase({});
    L.SetMajGlobalesTablesXi({});
    SetNumeroBaseCourante(0);
  }

  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement->FListe; }
  // A teaching service of its own parent, or under APere (a sub-subject service or a class part
  // names its parent's ident), created as a stored table loads it.
  Cardinal Service(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProfesseur,
                   Cardinal APere = 0, bool ACoEnseignement = false) {
    TXiService& T = *FBase->Table<TXiService>();
    TypeService S;
    T.InitialiserContenu(S);
    S.Ident = 700 + T.NombreArticles();
    S.GenreService = AGenre;
    S.NumeroMatiere = AMatiere;
    S.NumeroClasse = AClasse;
    S.NumeroGroupe = AGroupe;
    S.NumeroProfesseur = AProfesseur;
    S.EstEnCoEnseignement = ACoEnseignement;
    S.IdentServicePere = APere == 0 ? S.Ident : T.IdentDeNumero(APere);
    return T.CreerArticleSansControle(S);
  }
  // The base's file as read: "Base.vlt" of ADossier, so that a load's deletions can copy it.
  void FichierLu(const DossierTemporaire& ADossier) {
    { std::ofstream(ADossier.Chemin() / "Base.vlt") << "lu"; }
    FNetBase->SetNomFichier(ADossier.Fichier("Base.vlt"), false);
  }
  // The student's membership of a class or group between the dates.
  void Membre(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, TDateTime ADebut, TDateTime AFin) {
    TXiRelationRessourceEleve& T = *FBase->Table<TXiRelationRessourceEleve>();
    TypeRelationRessourceEleve R{};
    R.Ident = 800 + T.NombreArticles();
    R.GenreRessource = AGenre;
    R.NumeroRessource = ARessource;
    R.NumeroEleve = AEleve;
    R.DateDebut = ADebut;
    R.DateFin = AFin;
    T.CreerArticleSansControle(R);
  }
  TXiResponsable& Responsables() { return *FBase->Table<TXiResponsable>(); }
  TXiRelationEleveResponsable& Relations() { return *FBase->Table<TXiRelationEleveResponsable>(); }

  Cardinal Eleve(const String& ANom) { return CreerEleve(*FBase, ANom, CreerAuthentifiant(*FBase, ANom, GAut_Dorvan, GConnex_Eleves)); }
  Cardinal Responsable(const String& ANom, const String& APrenoms = u"Jean", const String& AAdresse1 = u"",
                       Cardinal ACivilite = 0) {
    Cardinal N = 0;
    GetServiceResponsable(Liste())->Creer(ANom, APrenoms, AAdresse1, ACivilite, N);
    return N;
  }
  // A link of that rank, with the flags given.
  Cardinal Lien(Cardinal AEleve, Cardinal AResponsable, Cardinal ARang, bool AAccesParents = false, bool ABulletin = false) {
    TypeRelationEleveResponsable R{};
    R.NumeroEleve = AEleve;
    R.NumeroResponsable = AResponsable;
    R.ResponsableLegal = ARang;
    R.AccesEspaceParents = AAccesParents;
    R.DestinataireBulletin = ABulletin;
    return Relations().Creer(R);
  }

  TRef<TInstanciateurBaseCourante> FInstanciateur;
  TNetBase* FNetBase = nullptr;
  TBaseXiVlt* FBase = nullptr;
  std::unique_ptr<TEnvironnementServices> FEnvironnement;
};

}  // namespace test
}  // namespace qv
