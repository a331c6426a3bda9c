#include "print/qt/ProtectionPDF.h"

#include <sys/random.h>
#include <sys/stat.h>

// The C interface of libqpdf: its C++ headers do not compile as C++20 under clang 14.
#include <qpdf/qpdf-c.h>

#include <cerrno>
#include <cstring>

#include "core/base/Unicode.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EExceptionProtectionPDF)

namespace {

String MessageSysteme(int AErreur) { return Utf8VersString(std::strerror(AErreur)); }

[[noreturn]] void Refuser(const String& AFichier, const String& ARaison) {
  throw EExceptionProtectionPDF(Texte(SProtectionPDFImpossible, {AFichier, ARaison}));
}

// One document of libqpdf, freed with its buffers.
struct TDocumentQpdf {
  qpdf_data D = qpdf_init();
  TDocumentQpdf() = default;
  TDocumentQpdf(const TDocumentQpdf&) = delete;
  TDocumentQpdf& operator=(const TDocumentQpdf&) = delete;
  ~TDocumentQpdf() { qpdf_cleanup(&D); }
  // Raises with libqpdf's text when its last call failed.
  void Verifier(const String& AFichier) {
    if (!qpdf_has_error(D)) return;
    const qpdf_error E = qpdf_get_error(D);
    const char* T = E ? qpdf_get_error_full_text(D, E) : nullptr;
    Refuser(AFichier, Utf8VersString(T ? T : "libqpdf"));
  }
};

// The bytes of a text wiped before it is freed.
struct TSecret {
  std::string Texte;
  ~TSecret() {
    if (!Texte.empty()) ::explicit_bzero(Texte.data(), Texte.size());
  }
};

}  // namespace

std::string TirerMotDePasseProprietairePDF() {
  static constexpr char CAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  constexpr unsigned CTailleAlphabet = sizeof CAlphabet - 1;
  // The bytes at or above the largest multiple of 36 are drawn again: every character is as likely.
  constexpr unsigned CLimite = 256 - 256 % CTailleAlphabet;
  std::string R;
  unsigned char Octets[32];
  while (R.size() < 10) {
    const ssize_t N = ::getrandom(Octets, sizeof Octets, 0);
    if (N < 0 && errno == EINTR) continue;
    if (N < 0) throw EExceptionProtectionPDF(Texte(SProtectionPDFImpossible, {String(), MessageSysteme(errno)}));
    for (ssize_t I = 0; I < N && R.size() < 10; ++I)
      if (Octets[I] < CLimite) R += CAlphabet[Octets[I] % CTailleAlphabet];
  }
  ::explicit_bzero(Octets, sizeof Octets);
  return R;
}

void ProtegerFichierPDF(const String& AFichier, bool AImprimable, bool AModifiable) {
  // Read whole, never through a link; its mode goes to the new file.
  TBytes Entree;
  String Raison;
  if (LireFichierOrdinaire(AFichier, static_cast<size_t>(CTailleMaxPDF), false, Entree, &Raison) != TypeEchecLectureFichier::Aucun)
    Refuser(AFichier, Raison);
  struct stat Etat {};
  if (::lstat(detail::CheminSysteme(AFichier).c_str(), &Etat) != 0 || !S_ISREG(Etat.st_mode))
    Refuser(AFichier, u"pas un fichier ordinaire");

  TDocumentQpdf Pdf;
  qpdf_set_suppress_warnings(Pdf.D, QPDF_TRUE);
  const std::string Description = StringVersUtf8(ExtractFileName(AFichier));
  qpdf_read_memory(Pdf.D, Description.c_str(), reinterpret_cast<const char*>(Entree.data()), Entree.size(), nullptr);
  Pdf.Verifier(AFichier);
  const std::string Auteur = StringVersUtf8(CAuteurPDF);
  qpdf_set_info_key(Pdf.D, "/Producer", Auteur.c_str());
  qpdf_set_info_key(Pdf.D, "/Author", Auteur.c_str());
  Pdf.Verifier(AFichier);
  qpdf_init_write_memory(Pdf.D);
  Pdf.Verifier(AFichier);
  {
    TSecret Proprietaire;
    if (!AModifiable) {
      Proprietaire.Texte = TirerMotDePasseProprietairePDF();
      qpdf_set_r6_encryption_parameters2(Pdf.D, "", Proprietaire.Texte.c_str(), QPDF_FALSE, QPDF_FALSE, QPDF_FALSE, QPDF_FALSE,
                                         QPDF_FALSE, QPDF_FALSE, AImprimable ? qpdf_r3p_full : qpdf_r3p_none, QPDF_TRUE);
      Pdf.Verifier(AFichier);
    }
    qpdf_write(Pdf.D);
  }
  Pdf.Verifier(AFichier);
  const unsigned char* Sortie = qpdf_get_buffer(Pdf.D);
  if (!Sortie) Refuser(AFichier, u"libqpdf");
  if (const int Erreur = EcrireFichierAtomique(AFichier, Sortie, qpdf_get_buffer_length(Pdf.D), Etat.st_mode & 0777))
    Refuser(AFichier, MessageSysteme(Erreur));
}

}  // namespace qv
