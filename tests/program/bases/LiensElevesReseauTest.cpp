// The students' subject and meta-subject links, medical files, their information links and
// infirmary visits reached over the network by their wire indexes on the served base's list: each
// call is done in the served base, and the deletion of a medical file, which changes its students'
// stored records, reaches the other logged-in client.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/OctetsLE.h"
#include "school/services/people/I_ServiceDossierMedical.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/life/ServicePassageInfirmerie.interface.h"
#include "school/services/people/ServiceRelationDossierInfoMedical.interface.h"
#include "school/services/teaching/ServiceRelationMatiereEleve.interface.h"
#include "school/services/teaching/ServiceRelationMetaMatiereEleve.interface.h"
#include "school/tables/life/TableDor_PassageInfirmerie.h"
#include "school/tables/people/TableDor_RelationDossierInfoMedical.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "school/tables/teaching/TableDor_RelationMetaMatiereEleve.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "tests/support/school/tables/core/AideTableEleves.h"
#include "school/tables/lists/TableDor_InfoMedicale.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "tests/program/bases/AideEcoleServieReseau.h"

namespace qv {
namespace {

using essai::TEnvironnementServeurEssai;

using essai::EntreeNombresEtTextes;

// The wire index of an operation of I.
template <class I>
Integer Indice(const char16_t* AOperation) {
  return essai::IndiceOperation<I>(AOperation);
}
TBytes Entree(std::initializer_list<Cardinal> ANombres) { return EntreeNombresEtTextes(ANombres); }

class LiensElevesReseau : public essai::EcoleServieParIndiceTest {};

TEST_F(LiensElevesReseau, ChaqueServiceParSonIndiceEtLaSuppressionDUnDossierVaAuxAutresClients) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  // What the calls work on, made here (the object model is the main thread's).
  Cardinal Eleve = 0, Dossier = 0, Matiere = 0, Lien = 0, LienMeta = 0, Passage = 0;
  GetServiceEleve(Liste())->Creer(u"Martin", u"Anne", 42000, Eleve);
  GetServiceDossierMedical(Liste())->Creer(u"Dr Watson", Dossier);
  GetServiceEleve(Liste())->ModifierDossierMedical(Eleve, Dossier);
  TypeMatiere M;
  Xi().Table<TXiMatiere>()->InitialiserContenu(M);
  M.Libelle = u"Latin";
  Matiere = Xi().Table<TXiMatiere>()->Creer(M);
  TypeMetaMatiere MM;
  Xi().Table<TXiMetaMatiere>()->InitialiserContenu(MM);
  MM.Libelle = u"LCA";
  const Cardinal Meta = Xi().Table<TXiMetaMatiere>()->Creer(MM);
  GetServiceRelationMatiereEleve(Liste())->Creer(Matiere, Eleve, 1, IA_EnCours, Sans, Lien);
  GetServiceRelationMetaMatiereEleve(Liste())->Creer(Meta, Eleve, Matiere, LienMeta);
  TypeInfoMedicale Info{};
  Info.Libelle = u"Varicelle";
  const Cardinal InfoMedicale = Xi().Table<TXiInfoMedicale>()->Creer(Info);
  TypePassageInfirmerie P{};
  P.NumeroEleve = Eleve;
  P.HeureDepart = 46000.4;
  GetServicePassageInfirmerie(Liste())->CreerSurModele(P, Passage);
  Preparation->Valider();

  const TGUID L = Liste()->IdentifiantReseau();
  const auto Requete = [&](const TGUID& AService, Integer AIndice, const TBytes& AEntree) {
    return TEnvironnementServeurEssai::RequeteAppel(L, AService, AIndice, AEntree);
  };
  const std::vector<TBytes> Requetes = {
      Requete(IServiceRelationMatiereEleve::IID, Indice<IServiceRelationMatiereEleve>(u"ModifierOrdre"),
              Entree({Ident<TXiRelationMatiereEleve>(Lien), 7})),
      Requete(IServiceRelationMetaMatiereEleve::IID, Indice<IServiceRelationMetaMatiereEleve>(u"ModifierMatiere"),
              Entree({Ident<TXiRelationMetaMatiereEleve>(LienMeta), 0})),
      Requete(IServiceRelationDossierInfoMedical::IID, Indice<IServiceRelationDossierInfoMedical>(u"Creer"),
              Entree({Ident<TXiDossierMedical>(Dossier), Xi().Table<TXiInfoMedicale>()->IdentDeNumero(InfoMedicale)})),
      Requete(IServicePassageInfirmerie::IID, Indice<IServicePassageInfirmerie>(u"ModifierCommentaire"),
              EntreeNombresEtTextes({Ident<TXiPassageInfirmerie>(Passage)}, {"Fievre"})),
      Requete(IServiceDossierMedical::IID, Indice<IServiceDossierMedical>(u"Supprimer"),
              Entree({Ident<TXiDossierMedical>(Dossier)})),
  };
  std::vector<TBytes> Reponses;
  TypeOrdreDecode Notification;
  const TBytes Nom = essai::ChaineFormatter("Martin");
  const auto NommeEleve = [&] {
    return std::search(Notification.Donnees.begin(), Notification.Donnees.end(), Nom.begin(), Nom.end()) !=
           Notification.Donnees.end();
  };
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    for (const TBytes& R : Requetes) Reponses.push_back(C.Appeler(R));
    // The stored links' changes come first, one notification each; then the student's.
    for (size_t I = 0; I < Requetes.size(); ++I) {
      Notification = C.Notification();
      if (NommeEleve()) break;
    }
  });
  ASSERT_EQ(Reponses.size(), Requetes.size());
  for (const TBytes& R : Reponses) EXPECT_FALSE(essai::ReponseException(R));
  EXPECT_EQ(Xi().Table<TXiRelationMatiereEleve>()->Lire(Lien).Ordre, 7u);
  EXPECT_EQ(Xi().Table<TXiRelationMetaMatiereEleve>()->Lire(LienMeta).NumeroMatiere, 0u);
  EXPECT_EQ(Xi().Table<TXiPassageInfirmerie>()->Lire(Passage).Commentaire, u"Fievre");
  // The link created by the third call went with its file.
  EXPECT_EQ(Xi().Table<TXiRelationDossierInfoMedical>()->NombreArticles(), 0u);
  EXPECT_FALSE(Xi().Table<TXiDossierMedical>()->ArticleExiste(Dossier));
  EXPECT_EQ(test::TableEleves(Xi())->Lire(Eleve).NumeroDossierMedical, 0u);
  // The other client got the student's change, his name with it.
  EXPECT_TRUE(NommeEleve());
}

}  // namespace
}  // namespace qv
