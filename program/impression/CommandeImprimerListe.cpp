/*
 * Parses the arguments and refuses bad ones before any base is opened, then runs the counter
 * printout as the work passed to ModifierBaseHorsLigne. A factory builds the PDF or printer
 * target, and the outcome comes back through captured locals, from which the closing message and
 * exit status are drawn. Meanwhile the global message displayer is replaced, so boxes become lines
 * on stderr.
 */
#include "program/impression/CommandeImprimerListe.h"

#include <cstdio>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVPath.h"
#include "print/DefinitionImpression.h"
#include "print/ImpressionCompteur.h"
#include "print/qt/ApplicationImpression.h"
#include "print/qt/ImpressionCible.h"
#include "program/BaseHorsLigne.h"
#include "program/SourceCompteursBase.h"
#include "store/NetBase.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {

namespace {

void Ecrire(FILE* ASortie, const String& ATexte) {
  std::fprintf(ASortie, "%s\n", StringVersUtf8(ATexte).c_str());
  std::fflush(ASortie);
}

// The boxes of the print on the error output; a question is answered yes only when asked to.
class TMessagesEnLigne {
 public:
  // The displayer in place is saved before being replaced, and the destructor puts it back on
  // every exit, exceptions included. AOui is captured by value, so the installed function holds
  // nothing of this object.
  explicit TMessagesEnLigne(bool AOui) : FAncien(AfficheurMessage()) {
    AfficheurMessage() = [AOui](bool, const String& AMessage, const String& ATitre, Byte AGenre, Byte, IControleAffichage*,
                                bool, bool) -> Integer {
      Ecrire(stderr, ATitre.empty() ? AMessage : ATitre + u" " + AMessage);
      if (AGenre == GBM_Confirmation) return AOui ? mrYes : mrNo;
      return mrOk;
    };
  }
  ~TMessagesEnLigne() { AfficheurMessage() = FAncien; }
  TMessagesEnLigne(const TMessagesEnLigne&) = delete;
  TMessagesEnLigne& operator=(const TMessagesEnLigne&) = delete;

 private:
  TAfficheurMessage FAncien;
};

}  // namespace

int ExecuterImprimerListe(const std::vector<String>& AArguments) {
  std::vector<String> Positionnels;
  String FichierPDF, NomImprimante;
  bool Pdf = false, Imprimante = false, Oui = false;
  for (size_t I = 0; I < AArguments.size(); ++I) {
    const String& P = AArguments[I];
    if (P == u"--pdf") {
      // The next argument is taken as the file name whatever it looks like: in "--pdf --oui",
      // "--oui" becomes the name and Oui stays false.
      if (Pdf || I + 1 >= AArguments.size()) return 2;
      Pdf = true;
      FichierPDF = AArguments[++I];
    } else if (P == u"--imprimante") {
      if (Imprimante) return 2;
      Imprimante = true;
      // The name is optional, so a following argument without "--" is taken for it: "--imprimante
      // compteurs base" leaves one positional and ends with 2.
      if (I + 1 < AArguments.size() && AArguments[I + 1].rfind(u"--", 0) != 0) NomImprimante = AArguments[++I];
    } else if (P == u"--oui") {
      Oui = true;
    } else if (P.rfind(u"--", 0) == 0) {
      return 2;
    } else {
      Positionnels.push_back(P);
    }
  }
  // Equal flags mean neither output or both; exactly one is required.
  if (Positionnels.size() != 2 || Pdf == Imprimante) return 2;
  if (Positionnels[0] != u"compteurs") {
    Ecrire(stderr, Texte(SImprimerListeInconnue, {Positionnels[0]}));
    return 2;
  }
  if (Pdf) {
    FichierPDF = ExpandFileName(FichierPDF);
    // The length is tested first, since the unsigned subtraction would wrap on a shorter name.
    // "LISTE.PDF" passes, the ending being compared in lower case.
    if (FichierPDF.size() <= 4 || MinusculesAscii(FichierPDF.substr(FichierPDF.size() - 4)) != u".pdf") {
      Ecrire(stderr, Texte(SImprimerListePDFExtension, {FichierPDF}));
      return 1;
    }
  }
  const String Base = ExpandFileName(Positionnels[1]);

  const TApplicationImpression Application;
  const TMessagesEnLigne Messages(Oui);
  bool Imprime = false;
  // Stays the PDF path, or becomes the queue name the target reports, so the closing message can
  // name a default printer too.
  String Destination = FichierPDF;
  String Conservee;
  ModifierBaseHorsLigne(
      Base, u"compteurs",
      [&](TNetBase& ABase) {
        TBaseXi* X = ABase.GetBaseXi();
        if (!X) throw Exception(Texte(SImprimerListeNonImprime));
        TSourceCompteursBase Source(*X);
        const auto Fabrique = [&](TRapport& ARapport) -> std::unique_ptr<TCibleRapport> {
          if (Pdf) {
            auto C = std::make_unique<TCibleRapportPDF>(ARapport);
            // The pages at the screen's resolution whatever the machine's queues.
            C->IgnorerImprimante();
            C->OptionsPDF().ConfirmationRepertoire = false;
            C->OptionsPDF().OuvertureDossier = false;
            C->SortirVersFichier(FichierPDF);
            return C;
          }
          auto C = std::make_unique<TCibleRapportImprimante>(ARapport);
          // Without a name no choice is made and the target keeps its own queue; availability is
          // checked in both cases.
          if (!NomImprimante.empty() && !C->ChoisirImprimante(NomImprimante))
            throw Exception(Texte(SImprimerListeImprimanteInconnue, {NomImprimante}));
          if (!C->ImprimanteDisponible()) throw Exception(Texte(SAucuneImprimanteDisponible));
          Destination = C->NomImprimante();
          return C;
        };
        Imprime = TImpressionCompteur::Lancer(Source, ExtractFileName(Base), Fabrique,
                                              Pdf ? impCiblePDF : impCibleImprimante);
        // Returned even after a successful print: the outcome travels through Imprime, not through
        // this value.
        return false;
      },
      Conservee);
  if (!Imprime) {
    Ecrire(stderr, Texte(SImprimerListeNonImprime));
    return 1;
  }
  Ecrire(stdout, Texte(Pdf ? SImprimerListePDFEcrit : SImprimerListeImprime, {Destination}));
  return 0;
}

}  // namespace qv
