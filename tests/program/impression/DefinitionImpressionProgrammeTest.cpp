// The windowed program's print definitions: published under their identifier, the support mail
// run through the hook the window gives whatever the printers, the counter printout refused with
// its message on a machine without print queue, and nothing left once removed.
#include <gtest/gtest.h>

#include "core/objets/DictionnaireExtensions.h"
#include "print/DefinitionImpression.h"
#include "print/qt/ApplicationImpression.h"
#include "program/impression/DefinitionImpressionProgramme.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {
namespace {

TEST(DefinitionImpressionProgramme, PublieeAppeleeEtRetiree) {
  const TApplicationImpression Application;
  std::vector<String> Messages;
  const TAfficheurMessage Ancien = AfficheurMessage();
  AfficheurMessage() = [&](bool, const String& AMessage, const String&, Byte, Byte, IControleAffichage*, bool, bool) {
    Messages.push_back(AMessage);
    return mrOk;
  };
  int Mails = 0;
  PublierDefinitionImpression([&] {
    ++Mails;
    return true;
  });
  {
    const TRef<IDefinitionImpression> D =
        Supports<IDefinitionImpression>(TSingletonDictionnaireExtensions::GetExtension(IDefinitionImpression::IID));
    ASSERT_TRUE(D);
    EXPECT_TRUE(D->LancerImpression(u"MailAssistance", 0));
    EXPECT_EQ(Mails, 1);
    EXPECT_FALSE(D->LancerImpression(u"Inconnue", 0));
    if (NombreImprimantesSysteme() == 0) {
      // No queue: refused with its message before any report is built.
      Messages.clear();
      EXPECT_FALSE(D->LancerImpression(u"ImpressionCompteur", 0));
      ASSERT_EQ(Messages.size(), 1u);
      EXPECT_EQ(Messages[0], u"Aucune imprimante n'est disponible");
    }
  }
  RetirerDefinitionImpression();
  EXPECT_FALSE(Supports<IDefinitionImpression>(TSingletonDictionnaireExtensions::GetExtension(IDefinitionImpression::IID)));
  AfficheurMessage() = Ancien;
}

}  // namespace
}  // namespace qv
