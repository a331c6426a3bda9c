// Small helpers of the console's scripts.
function EchapperXml(aTexte) {
  return String(aTexte).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

// The translated texts, filled by the space's script traductions.js (loaded after this one):
// one list of texts per key, in the order added.
var GTraductions = {
  textes: {},
  add: function (aCle, aTexte) {
    if (!this.textes.hasOwnProperty(aCle)) {
      this.textes[aCle] = [];
    }
    this.textes[aCle].push(aTexte);
  }
};

// The text of aCle at rank aRang (0 when omitted); the key itself when there is none.
function Traduire(aCle, aRang) {
  var lTextes = GTraductions.textes.hasOwnProperty(aCle) ? GTraductions.textes[aCle] : null;
  var lRang = aRang || 0;
  return lTextes && lRang < lTextes.length ? lTextes[lRang] : aCle;
}
