// The server's own calls of the attached documents' service of the current base: the element
// number and the holder given once, read back after the call (the content and the entry the
// operation made), left as they were on a failure, which leaves nothing of what the call wrote.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "school/services/timetable/AppelsGardesDocumentsJoints.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/communication/TableDor_DocumentJoint.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/teaching/TableDor_RelationDocumentJointTAF.h"

namespace qv {
namespace test {
namespace {

class AppelsGardesDocumentsJoints : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    TypeProfesseur P{};
    P.Ident = 700;
    P.Nom = u"DURAND";
    FProfesseur = FBase->Table<TXiProfesseur>()->CreerArticleSansControle(P);
    TypeCours C{};
    FBase->Table<TXiCours>()->InitialiserContenu(C);
    C.Ident = 701;
    C.DomaineCours.InclureIntervalle(1, 30);
    FCours = FBase->Table<TXiCours>()->CreerArticleSansControle(C);
  }
  TypeClasseurEdition ClasseurNouveau(Cardinal ACours) {
    TypeClasseurEdition Classeur{};
    Classeur.Genre = GCE_CahierDeTexte;
    Classeur.CoursCDT = ACours;
    Classeur.DomaineCDT.Inclure(3);
    return Classeur;
  }
  Cardinal FProfesseur = 0, FCours = 0;
};

TEST_F(AppelsGardesDocumentsJoints, LElementEtLeClasseurRelusApresLAppel) {
  Cardinal Element = 0, Document = 0;
  TypeClasseurEdition Classeur = ClasseurNouveau(FCours);
  ASSERT_TRUE(CreerDocumentJointAvecElement(FProfesseur, u"http://x", u"site", nullptr, DJ_URL, Element,
                                            tGECDT_ContenuDeCours, Classeur, Document));
  ASSERT_TRUE(FBase->Table<TXiContenuDeCours>()->ArticleExiste(Element));
  ASSERT_TRUE(FBase->Table<TXiCahierDeTexte>()->ArticleExiste(Classeur.NumeroClasseur));
  EXPECT_EQ(FBase->Table<TXiRelationCahierDeTexteElement>()->ElementsDeCahierDeTexte(Classeur.NumeroClasseur,
                                                                                     tGECDT_ContenuDeCours),
            TCardinalDynArray{Element});
  EXPECT_NE(FBase->Table<TXiRelationDocumentJointTAF>()->ChercherRelation(Document, tGECDT_ContenuDeCours, Element), 0u);
  // On an existing entry a homework is made for the document; the holder stays the entry.
  const Cardinal Entree = Classeur.NumeroClasseur;
  Cardinal Travail = 0;
  ASSERT_TRUE(AjouterDocumentJointAElement(Document, Travail, tGECDT_TravailAFaire, Classeur));
  EXPECT_NE(Travail, 0u);
  EXPECT_EQ(Classeur.NumeroClasseur, Entree);
  EXPECT_NE(FBase->Table<TXiRelationDocumentJointTAF>()->ChercherRelation(Document, tGECDT_TravailAFaire, Travail), 0u);
  EXPECT_TRUE(ModifierDocumentJointLibellePublie(Document, u"autre site"));
  EXPECT_EQ(FBase->Table<TXiDocumentJoint>()->Lire(Document).LienExterne.LibellePublie, u"autre site");
  EXPECT_TRUE(SupprimerDocumentJoint(Document, true, false));
  EXPECT_FALSE(FBase->Table<TXiDocumentJoint>()->ArticleExiste(Document));
  EXPECT_FALSE(SupprimerDocumentJoint(Document, true, false));
}

// The document is made, then the entry refused (its course is 0): false, nothing left, the
// element and the holder as they were.
TEST_F(AppelsGardesDocumentsJoints, UnRefusNeLaisseRien) {
  Cardinal Element = 0, Document = 77;
  TypeClasseurEdition Classeur = ClasseurNouveau(0);
  EXPECT_FALSE(CreerDocumentJointAvecElement(FProfesseur, u"http://x", u"site", nullptr, DJ_URL, Element,
                                             tGECDT_ContenuDeCours, Classeur, Document));
  EXPECT_EQ(Element, 0u);
  EXPECT_EQ(Classeur.NumeroClasseur, 0u);
  EXPECT_EQ(Document, 77u);
  EXPECT_EQ(FBase->Table<TXiDocumentJoint>()->NombreArticles(), 0u);
  EXPECT_EQ(FBase->Table<TXiContenuDeCours>()->NombreArticles(), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
