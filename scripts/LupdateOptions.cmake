# The one set of lupdate options, shared by scripts/update-translations.sh and
# the completeness test, so that both write the translation file alike.
set(LUPDATE_OPTIONS -locations none -no-obsolete -source-language zh_CN -target-language en)
