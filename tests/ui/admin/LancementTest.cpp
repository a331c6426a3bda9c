// Elevated launch and the single-instance check, across two processes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "core/systeme/VerrousInstances.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "ui/admin/LancementAdministrateur.h"

namespace qv {
namespace {

// Whether a child process finds the instance already running.
bool DejaLanceeDansUnAutreProcessus(const String& ANom) {
  const pid_t Enfant = ::fork();
  if (Enfant == 0) ::_exit(InstanceDejaLancee(ANom, u"") ? 1 : 0);
  int Etat = 0;
  ::waitpid(Enfant, &Etat, 0);
  EXPECT_TRUE(WIFEXITED(Etat));
  return WEXITSTATUS(Etat) == 1;
}

TEST(InstanceDejaLancee, LaSecondeInstanceLeVoit) {
  test::DossierTemporaire D;
  test::VariableTemporaire Verrous{"QV_DOSSIER_VERROUS", D.Chemin().string()};
  EXPECT_FALSE(DejaLanceeDansUnAutreProcessus(u"Serveur"));  // the child's slot ends with it
  EXPECT_FALSE(InstanceDejaLancee(u"Serveur", u""));
  EXPECT_TRUE(DejaLanceeDansUnAutreProcessus(u"Serveur"));
  EXPECT_FALSE(DejaLanceeDansUnAutreProcessus(u"Autre"));
  LibererVerrousInstances();
  EXPECT_FALSE(DejaLanceeDansUnAutreProcessus(u"Serveur"));
}

TEST(LancerEnAdministrateur, RienNEstLance) {
  EXPECT_FALSE(LancerEnAdministrateur(nullptr, u"/bin/true", u"", 5000));
}

}  // namespace
}  // namespace qv
