/*
 * Checks that serialisable classes can be created from their registered meta-information,
 * including exceptions. An entry is found by name or obtained by declaring the class, a factory is
 * then queried from it, and the factory returns an owned object. The exception test goes on to set
 * a message and throw the object.
 */
#include "core/serial/ObjetSerialisable.h"

#include <gtest/gtest.h>

#include "core/serial/ExceptionSerialisable.h"
#include "core/ordres/Initialisation.h"

namespace qv {
namespace {

// Derived here so that the rethrow can be told apart from one that only kept the base class.
class EEssaiSerialisable : public EExceptionSerialisable {
  QV_CLASSE(EEssaiSerialisable)
  QV_EXCEPTION_MEMBRES(EEssaiSerialisable, EExceptionSerialisable)
};
}  // namespace
QV_DEFINIR_CLASSE(EEssaiSerialisable, EExceptionSerialisable)
QV_DEFINIR_EXCEPTION(EEssaiSerialisable)
namespace {

class ObjetSerialisable : public ::testing::Test {
 protected:
  void SetUp() override { InitialiserCore(); }
};

TEST_F(ObjetSerialisable, DeclareSesDeuxInstanciateurs) {
  TRef<IMetaInfo> MetaInfo = TSingletonMetaInfo::GetMetaInfoParNom(u"TObjetSerialisable");
  ASSERT_TRUE(MetaInfo);
  TRef<IInstanciateur> Instanciateur = Supports<IInstanciateur>(MetaInfo);
  TRef<IInstanciateurObjetSerialisable> AvecDrapeau = Supports<IInstanciateurObjetSerialisable>(MetaInfo);
  ASSERT_TRUE(Instanciateur);
  ASSERT_TRUE(AvecDrapeau);
  // The two factories are separate extensions of one entry, told apart by their interface.
  EXPECT_NE(static_cast<void*>(Instanciateur.get()), static_cast<void*>(AvecDrapeau.get()));

  TObjetPossede Objet = Instanciateur->Instancier();
  auto* Serialisable = dynamic_cast<TObjetSerialisable*>(Objet.get());
  ASSERT_TRUE(Serialisable);
  // Passing references while it is owned do not destroy it.
  { TRef<IFSComplet> Passage = Supports<IFSComplet>(Objet.get()); }
  EXPECT_EQ(Serialisable->GetMetaInfoClasse(), TRef<IMetaInfo>(MetaInfo));
  EXPECT_TRUE(AvecDrapeau->Instancier(true));
}

TEST_F(ObjetSerialisable, ExceptionCreeeParSonNomEtRelanceeAvecSaClasse) {
  TRef<IMetaInfoClasse> MetaInfo = DeclarerMetaInfoClasse<EEssaiSerialisable>();
  EXPECT_EQ(MetaInfo->GetNom(), u"EESSAISERIALISABLE");
  EXPECT_EQ(MetaInfo->GetMetaInfoParent()->GetNom(), u"EEXCEPTIONSERIALISABLE");
  // The factory reference is a temporary, gone at the end of this statement; the object stays
  // valid because its owner holds it.
  TObjetPossede Objet = Supports<IInstanciateur>(MetaInfo)->Instancier();
  auto* Lue = dynamic_cast<EExceptionSerialisable*>(Objet.get());
  ASSERT_TRUE(Lue);
  EXPECT_TRUE(Lue->Message().empty());
  // Not counted; its interfaces are its own.
  EXPECT_EQ(Lue->_AddRef(), 1);
  EXPECT_EQ(Lue->_Release(), 1);
  EXPECT_EQ(Supports<IAvecMetaInfoClasse>(Objet.get())->GetMetaInfoClasse(), MetaInfo);
  EXPECT_TRUE(Supports<IFSComplet>(Objet.get()));
  Lue->SetMessage(u"refusé");
  try {
    // Called through a base-class pointer, yet the handler for the derived class must catch it.
    // Lancer therefore throws the object's own class and keeps the message.
    Lue->Lancer();
  } catch (const EEssaiSerialisable& E) {
    EXPECT_EQ(E.Message(), u"refusé");
    return;
  }
  // Reached only if Lancer returns without throwing.
  ADD_FAILURE() << "EEssaiSerialisable attendue";
}

}  // namespace
}  // namespace qv
