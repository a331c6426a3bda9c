// The gallery program: every page written, each picture of a real size and not one flat colour,
// in the default colour set and in another one; a wrong command line is refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <set>

namespace {

// Runs the gallery program named by the QV_GALERIE environment variable as a child process and
// judges it from outside, by its exit code and the PNG files it leaves. The first test runs it
// once per colour set, each time in a fresh temporary directory, and compares the file names with
// a fixed set. It keeps fiche.png of the default run to compare with the second run's. The other
// test passes wrong command lines and looks only at the exit code.
QString Programme() { return QString::fromLocal8Bit(qgetenv("QV_GALERIE")); }

// A timeout of two minutes, a program that does not start and a crash all give -1, which no test
// expects, so none of them can pass for a refusal (1 or 2) or a success (0).
int Lancer(const QStringList& AArguments) {
  QProcess P;
  P.start(Programme(), AArguments);
  if (!P.waitForFinished(120000)) return -1;
  return P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
}

TEST(Galerie, ChaquePageDansLesDeuxJeux) {
  ASSERT_FALSE(Programme().isEmpty());
  // Page names without ".png". The sets are compared whole, so a page added to the gallery must be
  // added here too, and a page that is no longer written fails as well.
  const std::set<QString> Attendues = {
      "fiche", "fiche-titre", "fiche-titre-inactif", "fiche-bouton-fermer", "fiche-bouton-maximiser",
      "fiche-bouton-configuration", "fiche-bouton-aide", "bouton-etat-0", "bouton-etat-1", "bouton-etat-2",
      "bouton-etat-3", "bouton-etat-4", "bouton-etat-5", "case-decochee", "case-cochee", "case-grisee",
      "case-inactive", "radio-decoche", "radio-coche", "radio-inactif", "bulle-haut-gauche", "bulle-haut-droite",
      "bulle-bas-gauche", "bulle-bas-droite", "cadre-marges", "panel-skin", "panel-skin-inactif", "liste", "menu",
      "menu-barre", "controles-skin", "boutons-rapides", "saisies", "calendrier", "groupes-onglets",
      "dialogue-cases", "dialogue-compactage", "boite-information", "boite-confirmation", "boite-dialogue",
      "boite-mrfiche", "boite-entrees", "boite-defilement", "patience-2", "patience-1", "patience-10",
      "patience-32", "ecran-patience-trace", "memo-skin", "memo-barres", "liste-skin", "selection", "puces-titre",
      "panel-biseaute", "ecran-mot-de-passe", "ecran-import-automatique", "ecran-attribution-photos", "ecran-import-sconet", "ecran-message-construction-krt",
      "ecran-bases-gep1", "ecran-mise-a-jour", "ecran-mise-a-jour-a-jour",
      "ecran-assistant-construction", "ecran-nettoyage", "ecran-parametres-internet", "ecran-profils-messagerie",
      "ecran-apercu-impression", "ecran-transfert-historique", "ecran-choix-autre-base",
      "menus-serveur-debut", "menus-serveur-charge", "restauration-base", "nombre-bases", "securite-adresses",
      "securite-connexions", "administration-utilisateurs",
      "impression-dessin", "colonnes-peintres", "saisie-ensemble", "saisie-int64", "options-dynamiques",
      "dialogue-assertion",
      "ecran-maj-classe-post-import", "ecran-hebergement", "ecran-courrier-assistance", "cadre-choix-base",
      "ecran-information-base", "ecran-compteurs", "ecran-recherche-fichiers", "ecran-import-texte", "ecran-correspondance-krt", "ecran-correspondance-eleves",
      "ecran-selection", "ecran-correspondance-cahiers-de-textes",
      "serveur-principal", "connexion-administrateur",
      "page-utilisateurs-connectes", "page-archivage-sauvegarde", "page-archivage-sans-base", "page-parametres-connexion"};
  // Declared outside the loop because the first turn fills it and the second reads it: the default
  // set must stay first in the list.
  QImage FicheSouris;
  // The empty string stands for the default set, run without the --jeu option.
  for (const QString& Jeu : {QString(), QStringLiteral("Violette")}) {
    QTemporaryDir Dossier;
    ASSERT_TRUE(Dossier.isValid());
    QStringList Arguments = {QStringLiteral("--photos"), Dossier.path()};
    if (!Jeu.isEmpty()) Arguments << QStringLiteral("--jeu") << Jeu;
    ASSERT_EQ(Lancer(Arguments), 0) << Jeu.toStdString();
    std::set<QString> Ecrites;
    for (const QString& F : QDir(Dossier.path()).entryList({QStringLiteral("*.png")}, QDir::Files)) {
      const QImage I(Dossier.filePath(F));
      SCOPED_TRACE(F.toStdString());
      ASSERT_FALSE(I.isNull());
      EXPECT_GE(I.width(), 16);
      EXPECT_GE(I.height(), 16);
      // One common format without alpha, so that the comparison below bears on colours alone.
      const QImage R = I.convertToFormat(QImage::Format_RGB32);
      // Stays true only if every pixel equals the one at (0, 0); both loops stop at the first that
      // differs.
      bool Plate = true;
      for (int Y = 0; Y < R.height() && Plate; ++Y)
        for (int X = 0; X < R.width() && Plate; ++X) Plate = R.pixel(X, Y) == R.pixel(0, 0);
      EXPECT_FALSE(Plate);
      // Drops the four characters of ".png".
      Ecrites.insert(F.chopped(4));
    }
    EXPECT_EQ(Ecrites, Attendues);
    const QImage Fiche(Dossier.filePath(QStringLiteral("fiche.png")));
    if (Jeu.isEmpty())
      FicheSouris = Fiche;
    else
      EXPECT_NE(Fiche, FicheSouris);  // another set, other colours
  }
}

TEST(Galerie, LigneDeCommandeRefusee) {
  // Code 2 answers a line that cannot be read: no argument, an option without its value, an
  // unknown option.
  EXPECT_EQ(Lancer({}), 2);
  EXPECT_EQ(Lancer({QStringLiteral("--photos")}), 2);
  EXPECT_EQ(Lancer({QStringLiteral("--inconnu"), QStringLiteral("x")}), 2);
  QTemporaryDir Dossier;
  // The line is well formed here but names an unknown colour set: code 1, not 2.
  EXPECT_EQ(Lancer({QStringLiteral("--photos"), Dossier.path(), QStringLiteral("--jeu"), QStringLiteral("Kaki")}), 1);
}

}  // namespace
