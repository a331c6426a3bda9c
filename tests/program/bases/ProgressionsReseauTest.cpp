// The homework templates' and progressions' services reached over the network by their wire
// indexes on the served base's list: one call of each interface done in the served base, the
// first one's commit reaching the other logged-in client.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServiceModeleTravailAFaire.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/core/ServiceProgression.interface.h"
#include "school/services/core/I_ServicesDossiersProgression.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_ModeleTravailAFaire.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "school/tables/timetable/TableDor_RelationDossierProgression.h"
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "tests/program/bases/AideEcoleServieReseau.h"

namespace qv {
namespace {

using essai::ChaineFormatter;
using essai::Idents;

// Runs five operations of five interfaces as one client would send them, then judges them by what
// the tables hold. Local services first build a level, a subject, a teacher, and a progression
// with two dossiers. The requests are then encoded from those records, replayed inside the
// two-client session, and the outcome is read back once the session is over. The replies and the
// notification are kept in variables declared outside the session's lambda, so the checks can run
// in the test body.
class ProgressionsReseau : public essai::EcoleServieParIndiceTest {};

using essai::Concatener;

TEST_F(ProgressionsReseau, ChaqueServiceParSonIndiceEtLeChangementVaAuxAutresClients) {
  Cardinal Niveau = 0, Matiere = 0, Professeur = 0, Progression = 0, Dossier1 = 0, Dossier2 = 0, Contenu = 0;
  Preparer([&] {
    // The level and the subject must exist before the progression, whose creation takes both
    // numbers; the dossiers in turn need the progression's number.
    Niveau = CreerArticleVide(Xi().Table<TXiNiveau>(), [](TypeNiveau& N) { N.Libelle = u"Sixième"; });
    Matiere = CreerArticleVide(Xi().Table<TXiMatiere>(), [](TypeMatiere& M) {
      M.Libelle = u"Histoire";
      M.Code = u"HG";
    });
    GetServiceProfesseur(Liste())->Creer(u"DUPONT", u"Jean", Professeur);
    GetServiceProgression(Liste())->Creer(u"Histoire 6e", Niveau, Matiere, u"", false, Progression);
    // Orders 1 and 2 are taken here, so the dossier added over the network comes with order 3.
    GetServiceDossierProgression(Liste())->Creer(Progression, u"Un", 1, Dossier1);
    GetServiceDossierProgression(Liste())->Creer(Progression, u"Deux", 2, Dossier2);
    Contenu = CreerArticleVide(Xi().Table<TXiContenuDeCours>(), [](TypeContenuDeCours& C) { C.Titre = u"Cités"; });
    return 0;
  });

  // Input bytes follow the operation's parameter order: the teacher's ident, the text, then one
  // byte for the kind. The 2 sent here is what the check on G2_AFaire reads back.
  const TBytes Modele = Requete<IServiceModeleTravailAFaire>(
      u"Creer", Concatener({Idents({Ident<TXiProfesseur>(Professeur)}), ChaineFormatter("Relire"), TBytes{2}}));
  // Ident<> turns a table's record number into the ident that travels, so the records must already
  // exist when these requests are built.
  const std::vector<TBytes> Requetes = {
      Requete<IServiceProgression>(
          u"ModifierTitre", Concatener({Idents({Ident<TXiProgression>(Progression)}), ChaineFormatter("Histoire sixième")})),
      Requete<IServiceDossierProgression>(
          u"Creer", Concatener({Idents({Ident<TXiProgression>(Progression)}), ChaineFormatter("Trois"), Idents({3})})),
      Requete<IServiceRelationDossierProgression>(
          u"Creer", Idents({Ident<TXiDossierProgression>(Dossier1), Ident<TXiDossierProgression>(Dossier2)})),
      Requete<IServiceRelationDossierProgressionElement>(
          u"Creer", Concatener({Idents({Ident<TXiDossierProgression>(Dossier1)}), TBytes{0}, Idents({Contenu})})),
  };

  TBytes Reponse;
  std::vector<TBytes> Reponses;
  TypeOrdreDecode Notification;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    Reponse = C.Appeler(Modele);
    // Read right after the first call, before the others are sent, so that what is checked is tied
    // to the template's creation.
    Notification = C.Notification();
    for (const TBytes& R : Requetes) Reponses.push_back(C.Appeler(R));
  });
  EXPECT_FALSE(essai::ReponseException(Reponse));
  EXPECT_FALSE(Notification.Donnees.empty());
  const TXiModeleTravailAFaire& Modeles = *Xi().Table<TXiModeleTravailAFaire>();
  const TCardinalDynArray DuProfesseur = Modeles.NumerosModelesDeProfesseur(Professeur);
  // The teacher was created by this test, so a single template can only be the one sent; the size
  // check also protects the two reads of element 0.
  ASSERT_EQ(DuProfesseur.size(), 1u);
  EXPECT_EQ(Modeles.Lire(DuProfesseur[0]).Libelle, u"Relire");
  EXPECT_EQ(Modeles.Lire(DuProfesseur[0]).GenreTAF, G2_AFaire);

  ASSERT_EQ(Reponses.size(), Requetes.size());
  for (size_t N = 0; N < Reponses.size(); ++N) EXPECT_FALSE(essai::ReponseException(Reponses[N])) << "call " << N;
  EXPECT_EQ(Xi().Table<TXiProgression>()->Lire(Progression).Titre, u"Histoire sixième");
  // Two prepared dossiers plus "Trois" make 3.
  EXPECT_EQ(Xi().Table<TXiDossierProgression>()->NumerosDossiersDeProgression(Progression).size(), 3u);
  // Shows the argument order of the link: the first ident sent becomes the parent, the second the
  // child.
  EXPECT_EQ(Xi().Table<TXiRelationDossierProgression>()->PereDe(Dossier2), Dossier1);
  EXPECT_EQ(Xi().Table<TXiRelationDossierProgressionElement>()->NumerosContenusDeDossier(Dossier1),
            TCardinalDynArray{Contenu});
}

}  // namespace
}  // namespace qv
